/*
 * Shows one factory's level, output and bulk upgrade price, and buys the upgrade on a click. Open
 * binds the factory and hands it to the progress bar and the recipe; OnShow then draws everything
 * and subscribes to the factory, the multiplier, the currency and the notation. The price for the
 * chosen number of levels is cached, and the button state, price text and waiting time are all
 * worked out from that cache, so it has to be refreshed before they are.
 */
#include "core/buy.h"
#include "core/number_notation.h"
#include "screens/resource_window/production_item.h"

#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/multi_value_localized_text.h"
#include "production/factory_resource.h"
#include "screens/resource_window/afford_wait_text.h"
#include "screens/resource_window/production_progress_display.h"
#include "screens/resource_window/recipe_display.h"
#include "ui/multiplier.h"
#include "ui/required.h"
#include "ui/switch.h"

namespace Game {

// The checks come before the subscription because that dereferences the button. The waiting time
// text is not checked here, as it may be left out.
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

// Binds another factory. If the section is already on screen OnShow runs again, which moves the
// subscriptions from the old factory to the new one.
void ProductionItem::Open(FactoryResource& factory) {
    _factory = &factory;
    _fields.icon->SetSprite(factory.Resource().Config().Icon());
    _fields.productionProgressDisplay->Init(factory.ProductionProgress());
    _fields.recipeDisplay->Init(factory);
    if (IsShown()) OnShow();
}

void ProductionItem::OnShow() {
    // Dropped first, so that a repeated call while shown does not leave two handlers per event or
    // any on the previous factory.
    _shown.clear();
    if (_factory == nullptr || _currency == nullptr) return;
    OnMultiplierChanged(_fields.multiplier->Value());
    OnLevelChanged(_factory->Level());
    _shown.push_back(_factory->OnChangeLevel.Subscribe([this](int level) { OnLevelChanged(level); }));
    // The value sent with the event is ignored: the text shows the price for the selected number
    // of levels, which is computed again.
    _shown.push_back(_factory->PriceUpgrade().ValueChanged.Subscribe(
        [this](ScientificNotation) { OnMultiplierChanged(_fields.multiplier->Value()); }));
    _shown.push_back(_fields.multiplier->ValueChanged.Subscribe([this](int levels) { OnMultiplierChanged(levels); }));
    _shown.push_back(_currency->ValueChanged.Subscribe([this](ScientificNotation coins) { OnCoinsChanged(coins); }));
    // Big numbers follow the notation the player picks, as they follow a language change.
    _shown.push_back(NumberNotationChanged().Subscribe([this](NumberNotation) {
        _fields.price->SetText(_priceUpgrade.ToString());
    }));
}

void ProductionItem::OnMultiplierChanged(int levels) {
    // The price is stored before OnCoinsChanged runs, because that compares the coins with the
    // stored price. In the other order the button would be judged by the old price.
    _priceUpgrade = _factory->PriceUpgrade().GetPriceForLevel(levels);
    OnCoinsChanged(_currency->Value());
    _fields.price->SetText(_priceUpgrade.ToString());
}

void ProductionItem::OnCoinsChanged(ScientificNotation coins) {
    // Having exactly the price is enough: with 100 coins and a price of 100 the state is true,
    // with 99 it is false.
    _fields.upgradeButtonSwitcher->TrySetState(coins >= _priceUpgrade);
    if (_fields.waitTime != nullptr) {
        std::string wait = AffordWaitText(_priceUpgrade, coins, _income);
        // Coins can change without changing the wait text, so the widget is written only when the
        // string differs.
        if (wait != _fields.waitTime->GetText()) _fields.waitTime->SetText(std::move(wait));
    }
}

void ProductionItem::OnLevelChanged(int level) {
    _fields.level->SetValue(std::to_string(level));
    // Widened before the multiplication so a large product does not overflow int. Level 4 with 25
    // units per cycle shows 100.
    _fields.production->SetValue(std::to_string(static_cast<long long>(level) * _factory->CountProduction()));
}

void ProductionItem::Upgrade() {
    if (_factory == nullptr || _currency == nullptr) return;
    // The price is taken now, not from the last redraw: a second tap in the same frame, before
    // any event redrew the section, pays the new price or is refused.
    // Levels past the cap are refused before anything is paid.
    const int levels = _fields.multiplier->Value();
    _priceUpgrade = _factory->PriceUpgrade().GetPriceForLevel(levels);
    TryBuy(*_currency, _priceUpgrade, *_factory, levels);
}

}  // namespace Game
