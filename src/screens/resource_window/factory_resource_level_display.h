/*
 * Declares a component that ties one factory's level, output and upgrade price to a set of widgets
 * and a coin currency. Awake connects the button, Init sets the factory and coins, and showing or
 * hiding starts or ends the following of changes.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "engine/component.h"

namespace engine {
class Text;
}
namespace QuelLibrary::LocalizationSpace {
class LocalizationValue;
}
namespace QuelLibrary::UI {
class Multiplier;
class SwitchButtonActivity;
}  // namespace QuelLibrary::UI

namespace Game {

class FactoryResource;

// A compact level-and-upgrade block ("Level: 5", "x15", the price of the multiplier's levels,
// the upgrade button). No screen of the game places it; whoever does calls Init first.
class FactoryResourceLevelDisplay final : public engine::Component {
public:
    // Borrowed widgets, null until the caller fills them in; Awake passes each of the five to
    // Required.
    struct Fields {
        engine::Text* tmpLevelUpgrade = nullptr;
        engine::Text* tmpCountProduction = nullptr;
        engine::Text* tmpPriceUpgrade = nullptr;
        QuelLibrary::UI::Multiplier* multiplier = nullptr;
        QuelLibrary::UI::SwitchButtonActivity* buttonActivityUpgrade = nullptr;
    };
    explicit FactoryResourceLevelDisplay(Fields fields);
    ~FactoryResourceLevelDisplay() override;

    // May be called again for another factory; a visible display is redrawn at once.
    void Init(FactoryResource& factory, ICurrency<ScientificNotation>& coins);
    void Awake() override;
    void OnShow() override;
    void OnHide() override { _shown.clear(); }
    void Upgrade();

private:
    void RenderLevel(int level);
    void RecalculatePrice(int levels);
    void RefreshButton(ScientificNotation coins);

    Fields _fields;
    FactoryResource* _factory = nullptr;
    ICurrency<ScientificNotation>* _coins = nullptr;
    // Price of the multiplier's number of levels, kept by RecalculatePrice; both the button state
    // and the payment use it.
    ScientificNotation _priceUpgrade;
    std::unique_ptr<QuelLibrary::LocalizationSpace::LocalizationValue> _factoryLevelLocValue;
    Subscription _clicked;
    // Held only while shown, unlike _clicked, which lasts from Awake on.
    std::vector<Subscription> _shown;
};

}  // namespace Game
