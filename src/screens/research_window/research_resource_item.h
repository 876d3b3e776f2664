#pragma once

#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "engine/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
}
namespace QuelLibrary::UI {
class Switch;
}

namespace Game {
class FactoryResource;
class ResearchResource;
class StateResource;
}  // namespace Game

namespace Game::UI {

class ResearchResourceProgressDisplay;
class ResearchTimeLeftDisplay;

// One entry of the research window: a resource whose factory is not built yet. Hidden until
// the resource opens; shows the research until it is done, then the build price and a build
// button that is on while the coins cover it; removed once the factory is built.
class ResearchResourceItem final : public engine::Component {
public:
    struct Fields {
        ResearchResourceProgressDisplay* progressDisplay = nullptr;
        engine::Image* icon = nullptr;
        QuelLibrary::LocalizationSpace::LocalizedText* name = nullptr;
        engine::Text* priceText = nullptr;
        QuelLibrary::UI::Switch* openButtonSwitcher = nullptr;
        engine::Button* upgradeButton = nullptr;
        // Optional: the time the research still takes.
        ResearchTimeLeftDisplay* timeLeftDisplay = nullptr;
    };

    explicit ResearchResourceItem(Fields fields) : _fields(fields) {}

    // The entry renders and follows nothing before this.
    void Init(StateResource& stateResource, ResearchResource& research, FactoryResource& factory,
              ICurrency<ScientificNotation>& currency);
    ResearchTimeLeftDisplay* TimeLeftDisplay() const { return _fields.timeLeftDisplay; }
    FactoryResource* Factory() const { return _factory; }
    // True from the moment the entry is on its way out (its object is destroyed at the end
    // of the frame).
    bool IsRemoved() const { return _removed; }

    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void OnResearched();
    void OnOpen();
    void OnCurrencyChanged(ScientificNotation value);
    void Build();
    void OnBuilt(int level);
    void RenderPrice();
    void Remove();

    Fields _fields;
    StateResource* _stateResouece = nullptr;
    ResearchResource* _researchResource = nullptr;
    FactoryResource* _factory = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    bool _removed = false;
    Subscription _clicked;
    Subscription _researched;
    Subscription _opened;
    Subscription _levelChanged;
    Subscription _currencyChanged;
    Subscription _notationChanged;
};

}  // namespace Game::UI
