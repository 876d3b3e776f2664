#pragma once

#include <vector>

#include "base/event.h"
#include "core/currency.h"
#include "core/scientific_notation.h"
#include "engine/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace QuelLibrary::UI {
class Switch;
}
namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
class MultiValueLocalizedText;
}  // namespace QuelLibrary::LocalizationSpace

namespace Game {
class FactoryResource;
}

namespace Game::UI {

// One entry of the built-resources list: icon, name and current stock of a factory's
// resource, its level, what it makes a minute, and an upgrade button with the price of the
// next level, marked with a dot while the coins cover it. Hidden until the factory is built; a
// tap on the entry (outside the upgrade button) asks for its resource window.
class PurchasedResourceItem final : public engine::Component {
public:
    struct Fields {
        engine::Image* icon = nullptr;
        QuelLibrary::LocalizationSpace::LocalizedText* localizationName = nullptr;
        QuelLibrary::LocalizationSpace::MultiValueLocalizedText* inStock = nullptr;
        engine::Button* selectCurrentItemButton = nullptr;
        // The level, income and upgrade parts; an entry without them shows the stock alone.
        engine::Text* level = nullptr;
        engine::Text* income = nullptr;
        engine::Button* upgradeButton = nullptr;
        engine::Text* price = nullptr;
        engine::GameObject* affordableDot = nullptr;
        // On while the upgrade is affordable (the button's face follows it); without one the
        // button is only enabled and disabled.
        QuelLibrary::UI::Switch* upgradeSwitch = nullptr;
    };

    explicit PurchasedResourceItem(Fields fields) : _fields(fields) {}

    Game::Event<FactoryResource&> OnSelectedFactory;

    // The entry renders and follows nothing before this.
    void Init(FactoryResource& factory);
    // The coins the upgrade button spends; without them the button does nothing.
    void SetCoins(ICurrency<ScientificNotation>& coins);
    // Buys the factory's next level when the coins cover it (the upgrade button).
    void Upgrade();
    FactoryResource* Factory() const { return _factory; }

    void Awake() override;
    void OnShow() override;
    void OnHide() override {
        _stockChanged.Reset();
        _shown.clear();
    }
    void OnDestroy() override;

private:
    void OnLevelChanged(int level);
    void RenderStock(int value);
    void RenderLevel();
    void RenderAffordable();

    Fields _fields;
    FactoryResource* _factory = nullptr;
    Subscription _clicked;
    Subscription _levelChanged;
    Subscription _stockChanged;
    Subscription _upgradeClicked;
    std::vector<Subscription> _shown;
    ICurrency<ScientificNotation>* _coins = nullptr;
};

}  // namespace Game::UI
