#pragma once

#include <vector>

#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "engine/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace QuelLibrary::LocalizationSpace {
class MultiValueLocalizedText;
}
namespace QuelLibrary::UI {
class Multiplier;
class Switch;
}  // namespace QuelLibrary::UI

namespace Game {
class FactoryResource;
template <typename T>
class IProfitCalculator;
}  // namespace Game

namespace Game::UI {

class ProductionProgressDisplay;
class RecipeDisplay;

// The production section: level, output per cycle, the bulk upgrade with its price, the
// cycle's bar and the recipe.
//
// The upgrade buys the multiplier's count of levels; on Max, as many as the coins buy (at
// least the next one, so the button still shows a price to save up for), and the button reads
// "→ Lv 35 · 1.2K". A count past the level cap buys the levels that remain, says so, and reads
// the same way; at the cap the button reads "Max level" and is off.
class ProductionItem final : public engine::Component {
public:
    struct Fields {
        ProductionProgressDisplay* productionProgressDisplay = nullptr;
        RecipeDisplay* recipeDisplay = nullptr;
        engine::Image* icon = nullptr;
        QuelLibrary::LocalizationSpace::MultiValueLocalizedText* level = nullptr;
        QuelLibrary::LocalizationSpace::MultiValueLocalizedText* production = nullptr;
        engine::Text* price = nullptr;
        QuelLibrary::UI::Multiplier* multiplier = nullptr;
        QuelLibrary::UI::Switch* upgradeButtonSwitcher = nullptr;
        engine::Button* upgradeButton = nullptr;
        // Optional: "in 3 min" while the upgrade cannot be afforded; "Levels left: 3" near the cap.
        engine::Text* waitTime = nullptr;
        // Optional: the coin on the upgrade button, hidden at the cap (nothing is priced there).
        engine::GameObject* currencyIcon = nullptr;
    };
    static constexpr const char* MaxLevelKey = "UPGRADE.MAX.LEVEL";
    static constexpr const char* ToLevelKey = "UPGRADE.TO.LEVEL";
    static constexpr const char* LevelsLeftKey = "UPGRADE.LEVELS.LEFT";
    explicit ProductionItem(Fields fields) : _fields(fields) {}

    void Construct(ICurrency<ScientificNotation>& currency) { _currency = &currency; }
    // The income the waiting time is measured against.
    void SetIncome(const IProfitCalculator<ScientificNotation>* income) { _income = income; }

    void Awake() override;
    void Open(FactoryResource& factory);
    void Upgrade();
    void OnShow() override;
    void OnHide() override { _shown.clear(); }

    ScientificNotation PriceUpgrade() const { return _priceUpgrade; }
    // The levels a press of the upgrade buys now (0 at the cap).
    int LevelsToBuy() const { return _levels; }

private:
    void Reprice();
    void RenderPrice();
    void OnCoinsChanged(ScientificNotation coins);
    void RefreshAffordability(ScientificNotation coins);
    void OnLevelChanged(int level);

    Fields _fields;
    FactoryResource* _factory = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    const IProfitCalculator<ScientificNotation>* _income = nullptr;
    ScientificNotation _priceUpgrade;
    int _levels = 1;
    // On Max, the coins for which _levels stays what it is: [_maxFrom, _maxBelow), no upper
    // end when every remaining level is bought. Coins inside it need no new count.
    ScientificNotation _maxFrom;
    ScientificNotation _maxBelow;
    bool _maxBounded = false;
    Subscription _clicked;
    std::vector<Subscription> _shown;
};

}  // namespace Game::UI
