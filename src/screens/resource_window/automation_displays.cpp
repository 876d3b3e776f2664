/*
 * Drives the two automation blocks, where the player buys levels and then sets how many of them
 * are in use. The page hands each display its record through Init, and the display draws it at
 * once if visible or at its next OnShow. Presses go to the record, and the texts are redrawn from
 * the record's events rather than from the press itself. Buying is left to a BuyBlock, which is
 * bound to the current record at every show. Both a record and a currency must be set before
 * anything is drawn.
 */
#include "screens/resource_window/automation_displays.h"

#include <string>

#include "automation/auto_building.h"
#include "automation/auto_trade_resource.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/required.h"

namespace Game::UI {

namespace {
// Leaves out the buy widgets, which BuyBlock::Awake checks itself.
void RequireCounted(const CountedBuyFields& f, const engine::Component& owner, const char* self) {
    using QuelLibrary::UI::Required;
    Required(f.boughtText, owner, self, "bought text");
    Required(f.activeText, owner, self, "active text");
    Required(f.activeOfBoughtText, owner, self, "scale text");
    Required(f.addButton, owner, self, "add button");
    Required(f.subButton, owner, self, "sub button");
}

std::string Scale(int active, int bought) { return std::to_string(active) + "/" + std::to_string(bought); }
}  // namespace

// --- merchants ---

void AutoTradeDisplay::Awake() {
    RequireCounted(_fields, *this, "AutoTradeDisplay");
    // The click handlers outlive hiding and changes of record, so they read _autoTrade at press
    // time: they follow a later Init and do nothing before the first one.
    _clicks.push_back(_fields.addButton->OnClick.Subscribe([this] {
        if (_autoTrade != nullptr) _autoTrade->AddActiveMerchants();
    }));
    _clicks.push_back(_fields.subButton->OnClick.Subscribe([this] {
        if (_autoTrade != nullptr) _autoTrade->SubActiveMerchants();
    }));
    _buy.Awake(*this, "AutoTradeDisplay");
}

void AutoTradeDisplay::Init(AutoTradeResource& autoTrade) {
    _autoTrade = &autoTrade;
    if (IsShown()) OnShow();
}

// Clearing first lets Init rerun this on a visible display without doubling the handlers. Bind has
// to precede _buy.Show, which does nothing while unbound, and it also drops the previous record,
// to which the block's functions hold a reference.
void AutoTradeDisplay::OnShow() {
    _shown.clear();
    if (_autoTrade == nullptr || _currency == nullptr) return;
    AutoTradeResource& item = *_autoTrade;
    _buy.Bind(*_currency, item, [&item] { return item.UpgradePrice(); }, item.LevelChanged);
    OnLevelChanged(item.Level());
    _buy.Show();
    _shown.push_back(item.ActiveMerchantsChanged.Subscribe([this](AutoTradeResource&) { RenderActive(); }));
    _shown.push_back(item.LevelChanged.Subscribe([this](int level) { OnLevelChanged(level); }));
}

void AutoTradeDisplay::OnHide() {
    _shown.clear();
    _buy.Hide();
}

// The level is also the second half of the scale, so the active texts are redrawn with it: with 2
// merchants still working, a rise from 3 to 4 turns "2/3" into "2/4".
void AutoTradeDisplay::OnLevelChanged(int level) {
    _fields.boughtText->SetText(std::to_string(level));
    RenderActive();
}

void AutoTradeDisplay::RenderActive() {
    _fields.activeText->SetText(std::to_string(_autoTrade->ActiveMerchants()));
    _fields.activeOfBoughtText->SetText(Scale(_autoTrade->ActiveMerchants(), _autoTrade->Level()));
}

// --- auto-building ---

void AutoBuildingDisplay::Awake() {
    RequireCounted(_fields, *this, "AutoBuildingDisplay");
    _clicks.push_back(_fields.addButton->OnClick.Subscribe([this] {
        if (_autoBuilding != nullptr) _autoBuilding->AddTargetLevel();
    }));
    _clicks.push_back(_fields.subButton->OnClick.Subscribe([this] {
        if (_autoBuilding != nullptr) _autoBuilding->SubTargetLevel();
    }));
    _buy.Awake(*this, "AutoBuildingDisplay");
}

void AutoBuildingDisplay::Init(AutoBuilding& autoBuilding) {
    _autoBuilding = &autoBuilding;
    if (IsShown()) OnShow();
}

void AutoBuildingDisplay::OnShow() {
    _shown.clear();
    if (_autoBuilding == nullptr || _currency == nullptr) return;
    AutoBuilding& item = *_autoBuilding;
    // LevelChanged serves two listeners: the block rewrites the price on it, and the handler
    // subscribed below rewrites the limit and the scale.
    _buy.Bind(*_currency, item, [&item] { return item.UpgradePrice(); }, item.LevelChanged);
    OnLevelChanged(item.Level());
    _buy.Show();
    _shown.push_back(item.TargetLevelChanged.Subscribe([this](AutoBuilding&) { RenderTarget(); }));
    _shown.push_back(item.LevelChanged.Subscribe([this](int level) { OnLevelChanged(level); }));
}

void AutoBuildingDisplay::OnHide() {
    _shown.clear();
    _buy.Hide();
}

void AutoBuildingDisplay::OnLevelChanged(int level) {
    _fields.boughtText->SetText(std::to_string(level));
    RenderTarget();
}

void AutoBuildingDisplay::RenderTarget() {
    _fields.activeText->SetText(std::to_string(_autoBuilding->TargetLevel()));
    _fields.activeOfBoughtText->SetText(Scale(_autoBuilding->TargetLevel(), _autoBuilding->Level()));
}

// --- the page ---

void AutomationPage::Awake() {
    QuelLibrary::UI::Required(_autoTradeDisplay, *this, "AutomationPage", "merchants display");
    QuelLibrary::UI::Required(_autoBuildingDisplay, *this, "AutomationPage", "auto-building display");
}

// Takes references, so the caller must have found both records already, as
// CraftResourceWindow::Open does.
void AutomationPage::Open(AutoTradeResource& autoTrade, AutoBuilding& autoBuilding) {
    _autoTradeDisplay->Init(autoTrade);
    _autoBuildingDisplay->Init(autoBuilding);
}

}  // namespace Game::UI
