/*
 * Shows and sells two counted upgrades, merchants and auto-building levels, through two displays
 * built on the same pattern. The page hands each display its record through Init, while the
 * currency comes separately through Construct. Clicks are subscribed once in Awake; the model,
 * currency and notation events are followed only between OnShow and OnHide. Handlers write the
 * texts straight from the model, which holds the counts and prices.
 */
#include "screens/resource_window/automation_displays.h"

#include <string>

#include "automation/auto_building.h"
#include "core/buy.h"
#include "core/number_notation.h"
#include "automation/auto_trade_resource.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/resource_window/buy_block.h"
#include "ui/required.h"

namespace Game {

namespace {
// Shared by both displays, since they use the same set of fields; self is the display's name
// passed on to Required.
void RequireCounted(const CountedBuyFields& f, const engine::Component& owner, const char* self) {
    using QuelLibrary::UI::Required;
    Required(f.tmpBought, owner, self, "bought text");
    Required(f.tmpActive, owner, self, "active text");
    Required(f.tmpScale, owner, self, "scale text");
    Required(f.tmpPrice, owner, self, "price text");
    Required(f.addButton, owner, self, "add button");
    Required(f.subButton, owner, self, "sub button");
    Required(f.buyButtonSwitcher, owner, self, "buy switch");
    Required(f.buyButton, owner, self, "buy button");
}

std::string Scale(int active, int bought) { return std::to_string(active) + "/" + std::to_string(bought); }
}  // namespace

// --- merchants ---

void AutoTradeDisplay::Awake() {
    RequireCounted(_fields, *this, "AutoTradeDisplay");
    // The handlers read _autoTrade at the moment of the click, so Init can switch to another
    // resource without subscribing again. The null check covers a click that comes before the
    // first Init.
    _clicks.push_back(_fields.addButton->OnClick.Subscribe([this] {
        if (_autoTrade != nullptr) _autoTrade->AddActiveMerchants();
    }));
    _clicks.push_back(_fields.subButton->OnClick.Subscribe([this] {
        if (_autoTrade != nullptr) _autoTrade->SubActiveMerchants();
    }));
    _clicks.push_back(_fields.buyButton->OnClick.Subscribe([this] { Buy(); }));
}

void AutoTradeDisplay::Init(AutoTradeResource& autoTrade) {
    _autoTrade = &autoTrade;
    // Running OnShow again replaces the subscriptions to the previous resource; a hidden display
    // holds none and catches up when it is shown.
    if (IsShown()) OnShow();
}

void AutoTradeDisplay::OnShow() {
    _shown.clear();
    // Construct does not redraw, so if the currency is still missing here the display stays
    // unfilled until OnShow runs again.
    if (_autoTrade == nullptr || _currency == nullptr) return;
    OnLevelChanged(_autoTrade->Level());
    OnCoinsChanged(_currency->Value());
    _shown.push_back(_autoTrade->ActiveMerchantsChanged.Subscribe([this](AutoTradeResource&) { RenderActive(); }));
    _shown.push_back(_autoTrade->LevelChanged.Subscribe([this](int level) { OnLevelChanged(level); }));
    _shown.push_back(_currency->ValueChanged.Subscribe([this](ScientificNotation coins) { OnCoinsChanged(coins); }));
    // Only the price is a big number written in the chosen notation; the counts are plain integers
    // and need no redraw.
    _shown.push_back(NumberNotationChanged().Subscribe([this](NumberNotation) {
        _fields.tmpPrice->SetText(_autoTrade->UpgradePrice().ToString());
    }));
}

// A level changes the next price and the right-hand side of the scale, so both are rewritten; the
// buy switch is left to OnCoinsChanged.
void AutoTradeDisplay::OnLevelChanged(int level) {
    _fields.tmpBought->SetText(std::to_string(level));
    _fields.tmpPrice->SetText(_autoTrade->UpgradePrice().ToString());
    RenderActive();
}

void AutoTradeDisplay::RenderActive() {
    _fields.tmpActive->SetText(std::to_string(_autoTrade->ActiveMerchants()));
    _fields.tmpScale->SetText(Scale(_autoTrade->ActiveMerchants(), _autoTrade->Level()));
}

void AutoTradeDisplay::OnCoinsChanged(ScientificNotation coins) {
    ShowAffordable(*_fields.buyButtonSwitcher, coins, _autoTrade->UpgradePrice());
}

void AutoTradeDisplay::Buy() {
    if (_autoTrade == nullptr || _currency == nullptr) return;
    if (!TryBuy(*_currency, _autoTrade->UpgradePrice(), *_autoTrade)) return;
    // A currency event during the purchase may have been judged against the old price. With 150
    // coins, a price of 60 and a next price of 100, the 90 left would cover the old price but not
    // the new one, so the switch is judged again once the purchase is done.
    OnCoinsChanged(_currency->Value());
}

// --- auto-building ---

void AutoBuildingDisplay::Awake() {
    RequireCounted(_fields, *this, "AutoBuildingDisplay");
    // As with the merchants, the current record is looked up at each click. Limits on the target
    // are not checked here but left to AutoBuilding.
    _clicks.push_back(_fields.addButton->OnClick.Subscribe([this] {
        if (_autoBuilding != nullptr) _autoBuilding->AddTargetLevel();
    }));
    _clicks.push_back(_fields.subButton->OnClick.Subscribe([this] {
        if (_autoBuilding != nullptr) _autoBuilding->SubTargetLevel();
    }));
    _clicks.push_back(_fields.buyButton->OnClick.Subscribe([this] { Buy(); }));
}

void AutoBuildingDisplay::Init(AutoBuilding& autoBuilding) {
    _autoBuilding = &autoBuilding;
    if (IsShown()) OnShow();
}

void AutoBuildingDisplay::OnShow() {
    // Dropping the old handlers first lets Init call this on a display that is already visible.
    _shown.clear();
    if (_autoBuilding == nullptr || _currency == nullptr) return;
    OnLevelChanged(_autoBuilding->Level());
    OnCoinsChanged(_currency->Value());
    _shown.push_back(_autoBuilding->TargetLevelChanged.Subscribe([this](AutoBuilding&) { RenderTarget(); }));
    _shown.push_back(_autoBuilding->LevelChanged.Subscribe([this](int level) { OnLevelChanged(level); }));
    _shown.push_back(_currency->ValueChanged.Subscribe([this](ScientificNotation coins) { OnCoinsChanged(coins); }));
    _shown.push_back(NumberNotationChanged().Subscribe([this](NumberNotation) {
        _fields.tmpPrice->SetText(_autoBuilding->UpgradePrice().ToString());
    }));
}

void AutoBuildingDisplay::OnLevelChanged(int level) {
    _fields.tmpBought->SetText(std::to_string(level));
    _fields.tmpPrice->SetText(_autoBuilding->UpgradePrice().ToString());
    RenderTarget();
}

// Called for a new target and also for a new level, because the scale shows the target over the
// level: target 2 at level 5 reads "2/5".
void AutoBuildingDisplay::RenderTarget() {
    _fields.tmpActive->SetText(std::to_string(_autoBuilding->TargetLevel()));
    _fields.tmpScale->SetText(Scale(_autoBuilding->TargetLevel(), _autoBuilding->Level()));
}

void AutoBuildingDisplay::OnCoinsChanged(ScientificNotation coins) {
    ShowAffordable(*_fields.buyButtonSwitcher, coins, _autoBuilding->UpgradePrice());
}

void AutoBuildingDisplay::Buy() {
    if (_autoBuilding == nullptr || _currency == nullptr) return;
    // The price is read afresh for each press, and a refused purchase leaves the display as it
    // was.
    if (!TryBuy(*_currency, _autoBuilding->UpgradePrice(), *_autoBuilding)) return;
    OnCoinsChanged(_currency->Value());
}

// --- the page ---

void AutomationPage::Awake() {
    QuelLibrary::UI::Required(_autoTradeDisplay, *this, "AutomationPage", "merchants display");
    QuelLibrary::UI::Required(_autoBuildingDisplay, *this, "AutomationPage", "auto-building display");
}

// Passes on the records only. Both displays must have received their currency through Construct
// before this, or their OnShow returns without drawing.
void AutomationPage::Open(AutoTradeResource& autoTrade, AutoBuilding& autoBuilding) {
    _autoTradeDisplay->Init(autoTrade);
    _autoBuildingDisplay->Init(autoBuilding);
}

}  // namespace Game
