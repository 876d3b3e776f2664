/*
 * Shows and sells two upgrades of a resource's knowledge, its points and its level, each in its
 * own display with a price and a buy button. The page gives the currency to both displays and to a
 * separate balance display, then opens them with the resource and its level object. Each display
 * draws in OnShow and follows upgrade, price, currency and notation events until hidden. Purchases
 * go through TryBuy, and the screen is updated by those events.
 */
#include "core/buy.h"
#include "core/number_notation.h"
#include "screens/resource_window/knowledge_displays.h"

#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "research/knowledge_resource.h"
#include "screens/resource_window/buy_block.h"
#include "screens/value_display.h"
#include "ui/required.h"

namespace Game {

namespace {
// Checks the price and button fields that both displays share; their own texts are checked in each
// Awake.
void RequireBuy(const KnowledgeBuyFields& buy, const engine::Component& owner, const char* self) {
    QuelLibrary::UI::Required(buy.price, owner, self, "price text");
    QuelLibrary::UI::Required(buy.buyButtonSwitcher, owner, self, "buy switch");
    QuelLibrary::UI::Required(buy.buyButton, owner, self, "buy button");
}
}  // namespace

// --- knowledge points ---

void KnowledgePointsDisplay::Awake() {
    QuelLibrary::UI::Required(_fields.level, *this, "KnowledgePointsDisplay", "level text");
    QuelLibrary::UI::Required(_fields.profit, *this, "KnowledgePointsDisplay", "profit text");
    RequireBuy(_fields.buy, *this, "KnowledgePointsDisplay");
    _clicked = _fields.buy.buyButton->OnClick.Subscribe([this] { Buy(); });
}

void KnowledgePointsDisplay::Open(KnowledgeResource& knowledgeResource) {
    _knowledgeResource = &knowledgeResource;
    // A visible display is drawn again and subscribed to the new resource; a hidden one waits for
    // its next OnShow.
    if (IsShown()) OnShow();
}

void KnowledgePointsDisplay::OnShow() {
    _shown.clear();
    // The resource comes from Open and the currency from Construct; until both are set, nothing is
    // drawn or followed.
    if (_knowledgeResource == nullptr || _currency == nullptr) return;
    Render();
    // Render leaves out the price, so the first price text and switch state have to come from this
    // call.
    OnPriceChanged(_knowledgeResource->Price().Value());
    _shown.push_back(_knowledgeResource->Upgraded.Subscribe([this](KnowledgeResource&) { Render(); }));
    _shown.push_back(_knowledgeResource->Price().ValueChanged.Subscribe([this](ScientificNotation p) { OnPriceChanged(p); }));
    // New coins cannot change the price text, so only the switch is judged again, against the
    // price read at that moment.
    _shown.push_back(_currency->ValueChanged.Subscribe([this](ScientificNotation v) {
        ShowAffordable(*_fields.buy.buyButtonSwitcher, v, _knowledgeResource->Price().Value());
    }));
    // Passing the unchanged price through the same handler rewrites its text in the new notation;
    // the switch check merely repeats its result.
    _shown.push_back(NumberNotationChanged().Subscribe([this](NumberNotation) { OnPriceChanged(_knowledgeResource->Price().Value()); }));
}

void KnowledgePointsDisplay::Render() {
    _fields.level->SetText(std::to_string(_knowledgeResource->Level()));
    _fields.profit->SetText(std::to_string(_knowledgeResource->Points()));
}

// The text and the switch both depend on the price, so they are updated together, with the
// currency read at the time of the change.
void KnowledgePointsDisplay::OnPriceChanged(ScientificNotation price) {
    _fields.buy.price->SetText(price.ToString());
    ShowAffordable(*_fields.buy.buyButtonSwitcher, _currency->Value(), price);
}

void KnowledgePointsDisplay::Buy() {
    if (_knowledgeResource == nullptr || _currency == nullptr) return;
    // The result is not needed: nothing is redrawn here, and a refused purchase leaves the texts
    // as they are.
    TryBuy(*_currency, _knowledgeResource->Price().Value(), *_knowledgeResource);
}

// --- knowledge level ---

void KnowledgeLevelDisplay::Awake() {
    QuelLibrary::UI::Required(_fields.tmpLevel, *this, "KnowledgeLevelDisplay", "level text");
    QuelLibrary::UI::Required(_fields.tmpDiscount, *this, "KnowledgeLevelDisplay", "discount text");
    QuelLibrary::UI::Required(_fields.tmpMultiplierProfit, *this, "KnowledgeLevelDisplay", "profit text");
    RequireBuy(_fields.buy, *this, "KnowledgeLevelDisplay");
    // Subscribed once for the component's life; Buy reads the current level object, so a later
    // Open needs no new click handler.
    _clicked = _fields.buy.buyButton->OnClick.Subscribe([this] { Buy(); });
}

void KnowledgeLevelDisplay::Open(KnowledgeResourceLevel& knowledgeLevel) {
    _knowledgeLevel = &knowledgeLevel;
    if (IsShown()) OnShow();
}

void KnowledgeLevelDisplay::OnShow() {
    // Handlers of the level object shown before must go first, or its events would still redraw
    // this display.
    _shown.clear();
    if (_knowledgeLevel == nullptr || _currency == nullptr) return;
    Render();
    OnPriceChanged(_knowledgeLevel->Price().Value());
    _shown.push_back(_knowledgeLevel->Upgraded.Subscribe([this](KnowledgeResourceLevel&) { Render(); }));
    _shown.push_back(_knowledgeLevel->Price().ValueChanged.Subscribe([this](ScientificNotation p) { OnPriceChanged(p); }));
    _shown.push_back(_currency->ValueChanged.Subscribe([this](ScientificNotation v) {
        ShowAffordable(*_fields.buy.buyButtonSwitcher, v, _knowledgeLevel->Price().Value());
    }));
    _shown.push_back(NumberNotationChanged().Subscribe([this](NumberNotation) { OnPriceChanged(_knowledgeLevel->Price().Value()); }));
}

void KnowledgeLevelDisplay::Render() {
    _fields.tmpLevel->SetText(std::to_string(_knowledgeLevel->Level()));
    // The discount is stored as the factor left to pay, so it is taken from 1: a factor of 0.9
    // shows "10%".
    _fields.tmpDiscount->SetText(FormatPercent(1.0 - _knowledgeLevel->ResearchDiscount().Value()));
    // The multiplier includes the base of 1, which is taken off to show the gain alone: 1.25 shows
    // "+25%".
    _fields.tmpMultiplierProfit->SetText("+" + FormatPercent(_knowledgeLevel->ProfitMultiplier().Value() - 1.0));
}

void KnowledgeLevelDisplay::OnPriceChanged(ScientificNotation price) {
    _fields.buy.price->SetText(price.ToString());
    ShowAffordable(*_fields.buy.buyButtonSwitcher, _currency->Value(), price);
}

void KnowledgeLevelDisplay::Buy() {
    if (_knowledgeLevel == nullptr || _currency == nullptr) return;
    // The price is read at the press instead of being kept, so the amount passed on is the current
    // one.
    TryBuy(*_currency, _knowledgeLevel->Price().Value(), *_knowledgeLevel);
}

// --- the page ---

void KnowledgeResourcePage::Awake() {
    QuelLibrary::UI::Required(_knowledgePointsDisplay, *this, "KnowledgeResourcePage", "points display");
    QuelLibrary::UI::Required(_knowledgeLevelDisplay, *this, "KnowledgeResourcePage", "level display");
    QuelLibrary::UI::Required(_knowledgeDisplay, *this, "KnowledgeResourcePage", "knowledge points display");
}

// Has to run before the page is shown with a resource, since setting the currency does not make
// the two buying displays redraw.
void KnowledgeResourcePage::Construct(ICurrency<ScientificNotation>& currency) {
    _knowledgeDisplay->Init(currency);
    _knowledgePointsDisplay->Construct(currency);
    _knowledgeLevelDisplay->Construct(currency);
}

void KnowledgeResourcePage::Open(KnowledgeResource& knowledgeResource) {
    _knowledgePointsDisplay->Open(knowledgeResource);
    // The level object is reached through the resource and the display keeps its address, so it
    // must stay alive while displayed.
    _knowledgeLevelDisplay->Open(knowledgeResource.KnowledgeResourceLevel());
}

}  // namespace Game
