/*
 * Shows a factory's production section and sells its upgrades in the amount chosen on the
 * multiplier. Reprice turns the multiplier, the levels left and the coins into a level count and
 * its total price, and RenderPrice and RefreshAffordability turn those into the label, the switch
 * and the line under it. Events take the shortest path that suffices: a new notation or language
 * redraws the text, and new coins usually recheck the switch alone. A press reprices before it
 * buys, so _levels and _priceUpgrade always describe the same purchase.
 */
#include "core/buy.h"
#include "core/number_notation.h"
#include "screens/resource_window/production_item.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/ilocalization.h"
#include "localization/live/localization.h"
#include "localization/live/multi_value_localized_text.h"
#include "production/factory_resource.h"
#include "screens/resource_window/afford_wait_text.h"
#include "screens/resource_window/production_progress_display.h"
#include "screens/resource_window/recipe_display.h"
#include "ui/multiplier.h"
#include "ui/required.h"
#include "ui/switch.h"

namespace Game::UI {

namespace {

// Replaces the first occurrence of the mark, and leaves the text alone if a translation lacks it.
void Replace(std::string& text, const char* mark, const std::string& value) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, std::char_traits<char>::length(mark), value);
}

}  // namespace

void ProductionItem::Awake() {
    using QuelLibrary::UI::Required;
    const char* self = "ProductionItem";
    Required(_fields.productionProgressDisplay, *this, self, "progress display");
    Required(_fields.recipeDisplay, *this, self, "recipe display");
    Required(_fields.icon, *this, self, "icon");
    Required(_fields.level, *this, self, "level text");
    Required(_fields.production, *this, self, "production text");
    Required(_fields.price, *this, self, "price text");
    Required(_fields.multiplier, *this, self, "multiplier");
    Required(_fields.upgradeButtonSwitcher, *this, self, "upgrade switch");
    Required(_fields.upgradeButton, *this, self, "upgrade button");
    _clicked = _fields.upgradeButton->OnClick.Subscribe([this] { Upgrade(); });
}

// The icon, progress and recipe are set straight away, even while hidden. The level, production
// and price wait for OnShow, which also needs the currency.
void ProductionItem::Open(FactoryResource& factory) {
    _factory = &factory;
    _fields.icon->SetSprite(factory.Resource().Config().Icon());
    _fields.productionProgressDisplay->Init(factory.ProductionProgress());
    _fields.recipeDisplay->Init(factory);
    if (IsShown()) OnShow();
}

void ProductionItem::OnShow() {
    _shown.clear();
    if (_factory == nullptr || _currency == nullptr) return;
    Reprice();
    OnLevelChanged(_factory->Level());
    _shown.push_back(_factory->OnChangeLevel.Subscribe([this](int level) { OnLevelChanged(level); }));
    _shown.push_back(_factory->PriceUpgrade().ValueChanged.Subscribe([this](ScientificNotation) { Reprice(); }));
    _shown.push_back(_fields.multiplier->ValueChanged.Subscribe([this](int) { Reprice(); }));
    _shown.push_back(_currency->ValueChanged.Subscribe([this](ScientificNotation coins) { OnCoinsChanged(coins); }));
    // Big numbers follow the notation the player picks, as they follow a language change.
    _shown.push_back(NumberNotationChanged().Subscribe([this](NumberNotation) { RenderPrice(); }));
    if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
        _shown.push_back(localization->OnChangeLanguage.Subscribe(
            [this](QuelLibrary::LocalizationSpace::ILocalization&) { RenderPrice(); }));
}

// A factory at its cap gives 0 levels. A fixed multiplier is cut to what is left: 10 chosen with 4
// remaining gives 4.
void ProductionItem::Reprice() {
    const Price<FactoryResource>& price = _factory->PriceUpgrade();
    const int remaining = _factory->LevelsToCap();
    const ScientificNotation coins = _currency->Value();
    _maxBounded = false;
    if (remaining <= 0) {
        _levels = 0;
    } else if (_fields.multiplier->IsMax()) {
        const int affordable = price.AffordableLevels(coins, remaining);
        // With nothing affordable, Max still offers one level, so the player sees a price to save
        // for instead of an empty offer.
        _levels = std::max(1, affordable);
        // These bounds mark the coins for which the Max count stays the same. If 1, 2 and 3 levels
        // cost 10, 25 and 45 in total, 30 coins give 2 levels, with _maxFrom 25 and _maxBelow 45.
        // When the count already reaches the cap there is no upper bound, as more coins cannot add
        // a level.
        _maxFrom = price.GetPriceForLevel(affordable);
        _maxBounded = affordable < remaining;
        if (_maxBounded) _maxBelow = price.GetPriceForLevel(affordable + 1);
    } else {
        _levels = std::min(_fields.multiplier->Value(), remaining);
    }
    _priceUpgrade = price.GetPriceForLevel(_levels);
    RenderPrice();
}

void ProductionItem::RenderPrice() {
    auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance();
    auto translate = [localization](const char* key, const char* english) {
        return localization != nullptr ? localization->GetValue(key) : std::string(english);
    };
    if (_fields.currencyIcon != nullptr) _fields.currencyIcon->SetActive(_levels > 0);
    std::string text;
    if (_levels == 0) {
        text = translate(MaxLevelKey, "Max level");
    } else if (_fields.multiplier->IsMax() || _levels < _fields.multiplier->Value()) {
        text = translate(ToLevelKey, "→ Lv {0} · {1}");
        Replace(text, "{0}", std::to_string(_factory->Level() + _levels));
        Replace(text, "{1}", _priceUpgrade.ToString());
    } else {
        text = _priceUpgrade.ToString();
    }
    _fields.price->SetText(std::move(text));
    RefreshAffordability(_currency->Value());
}

void ProductionItem::OnCoinsChanged(ScientificNotation coins) {
    // On Max the count follows the coins; inside the range it was worked out for, it stands.
    if (_fields.multiplier->IsMax() && _levels > 0 && (coins < _maxFrom || (_maxBounded && coins >= _maxBelow))) {
        Reprice();
        return;
    }
    RefreshAffordability(coins);
}

void ProductionItem::RefreshAffordability(ScientificNotation coins) {
    // At the cap _levels is 0 and the switch stays off, however many coins there are.
    _fields.upgradeButtonSwitcher->TrySetState(_levels > 0 && coins >= _priceUpgrade);
    if (_fields.waitTime != nullptr) {
        std::string wait;
        // A count cut short by the cap uses this line for the number of levels left instead of the
        // waiting time. At the cap neither applies, and the text is cleared.
        if (_levels > 0 && !_fields.multiplier->IsMax() && _levels < _fields.multiplier->Value()) {
            auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance();
            wait = localization != nullptr ? localization->GetValue(LevelsLeftKey) : std::string("Levels left: {0}");
            Replace(wait, "{0}", std::to_string(_levels));
        } else if (_levels > 0) {
            wait = AffordWaitText(_priceUpgrade, coins, _income);
        }
        // Coins can change often while the wording stays the same, so the widget is written just
        // when the text differs.
        if (wait != _fields.waitTime->GetText()) _fields.waitTime->SetText(std::move(wait));
    }
}

void ProductionItem::OnLevelChanged(int level) {
    _fields.level->SetValue(std::to_string(level));
    // Widened before multiplying, so that a high level with a large output per level does not
    // overflow int.
    _fields.production->SetValue(std::to_string(static_cast<long long>(level) * _factory->CountProduction()));
}

void ProductionItem::Upgrade() {
    if (_factory == nullptr || _currency == nullptr) return;
    // The count and the price are taken now, not from the last redraw: a second tap in the
    // same frame, before any event redrew the section, pays the new price or is refused.
    Reprice();
    if (_levels == 0) return;
    // Passes the count together with the price worked out for exactly that count, so both must
    // come from the same Reprice.
    TryBuy(*_currency, _priceUpgrade, *_factory, _levels);
}

}  // namespace Game::UI
