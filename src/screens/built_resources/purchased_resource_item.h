#pragma once

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
class MultiValueLocalizedText;
}  // namespace QuelLibrary::LocalizationSpace

namespace Game {
class FactoryResource;
}

namespace Game::UI {

// One entry of the built-resources list: icon, name and current stock of a factory's
// resource. Hidden until the factory is built; a tap asks for its resource window.
class PurchasedResourceItem final : public engine::Component {
public:
    struct Fields {
        engine::Image* icon = nullptr;
        QuelLibrary::LocalizationSpace::LocalizedText* localizationName = nullptr;
        QuelLibrary::LocalizationSpace::MultiValueLocalizedText* inStock = nullptr;
        engine::Button* selectCurrentItemButton = nullptr;
    };

    explicit PurchasedResourceItem(Fields fields) : _fields(fields) {}

    Game::Event<FactoryResource&> OnSelectedFactory;

    // The entry renders and follows nothing before this.
    void Init(FactoryResource& factory);
    FactoryResource* Factory() const { return _factory; }

    void Awake() override;
    void OnShow() override;
    void OnHide() override { _stockChanged.Reset(); }
    void OnDestroy() override;

private:
    void OnLevelChanged(int level);
    void RenderStock(int value);

    Fields _fields;
    FactoryResource* _factory = nullptr;
    Subscription _clicked;
    Subscription _levelChanged;
    Subscription _stockChanged;
};

}  // namespace Game::UI
