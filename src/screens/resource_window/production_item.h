#pragma once

#include <vector>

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
class MultiValueLocalizedText;
}
namespace QuelLibrary::UI {
class Multiplier;
class Switch;
}  // namespace QuelLibrary::UI

namespace Game {

class FactoryResource;
class ProductionProgressDisplay;
class RecipeDisplay;
template <typename T>
class IProfitCalculator;

// The production section: level, output per cycle, the bulk upgrade with its price, the
// cycle's bar and the recipe.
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
        // Optional: "in 3m : 05s" while the upgrade cannot be afforded.
        engine::Text* waitTime = nullptr;
    };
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

private:
    void OnMultiplierChanged(int levels);
    void OnCoinsChanged(ScientificNotation coins);
    void OnLevelChanged(int level);

    Fields _fields;
    FactoryResource* _factory = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    const IProfitCalculator<ScientificNotation>* _income = nullptr;
    ScientificNotation _priceUpgrade;
    Subscription _clicked;
    std::vector<Subscription> _shown;
};

}  // namespace Game
