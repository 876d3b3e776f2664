/*
 * Presents what a resource's knowledge gives and sells further levels of it. The page passes one
 * currency to its three displays, and on Open gives the knowledge record to one block and that
 * record's own level object to the other. Each block keeps its item, binds a BuyBlock to it when
 * shown, and redraws its texts when the item reports an upgrade. The currency has to arrive before
 * the blocks are shown, because setting it does not redraw them.
 */
#include "screens/resource_window/knowledge_displays.h"

#include <string>

#include "engine/widgets/text.h"
#include "research/knowledge_resource.h"
#include "screens/value_display.h"
#include "ui/required.h"

namespace Game::UI {

// --- knowledge points ---

void KnowledgePointsDisplay::Awake() {
    QuelLibrary::UI::Required(_fields.level, *this, "KnowledgePointsDisplay", "level text");
    QuelLibrary::UI::Required(_fields.profit, *this, "KnowledgePointsDisplay", "profit text");
    _buy.Awake(*this, "KnowledgePointsDisplay");
}

void KnowledgePointsDisplay::Open(KnowledgeResource& knowledgeResource) {
    _knowledgeResource = &knowledgeResource;
    // A hidden block just remembers the item; OnShow draws it later.
    if (IsShown()) OnShow();
}

void KnowledgePointsDisplay::OnShow() {
    _shown.clear();
    if (_knowledgeResource == nullptr || _currency == nullptr) return;
    KnowledgeResource& item = *_knowledgeResource;
    // The button follows the price's own event, while the level and points texts follow Upgraded
    // below. The price is read through the item on each call, so no copy of it can go stale here.
    _buy.Bind(*_currency, item, [&item] { return item.Price().Value(); }, item.Price().ValueChanged);
    Render();
    _buy.Show();
    _shown.push_back(item.Upgraded.Subscribe([this](KnowledgeResource&) { Render(); }));
}

void KnowledgePointsDisplay::OnHide() {
    _shown.clear();
    _buy.Hide();
}

void KnowledgePointsDisplay::Render() {
    _fields.level->SetText(std::to_string(_knowledgeResource->Level()));
    _fields.profit->SetText(std::to_string(_knowledgeResource->Points()));
}

// --- knowledge level ---

void KnowledgeLevelDisplay::Awake() {
    QuelLibrary::UI::Required(_fields.levelText, *this, "KnowledgeLevelDisplay", "level text");
    QuelLibrary::UI::Required(_fields.discountText, *this, "KnowledgeLevelDisplay", "discount text");
    QuelLibrary::UI::Required(_fields.profitBonusText, *this, "KnowledgeLevelDisplay", "profit text");
    _buy.Awake(*this, "KnowledgeLevelDisplay");
}

void KnowledgeLevelDisplay::Open(KnowledgeResourceLevel& knowledgeLevel) {
    _knowledgeLevel = &knowledgeLevel;
    if (IsShown()) OnShow();
}

void KnowledgeLevelDisplay::OnShow() {
    _shown.clear();
    if (_knowledgeLevel == nullptr || _currency == nullptr) return;
    KnowledgeResourceLevel& item = *_knowledgeLevel;
    // Bind is repeated at every show because Open may have changed the item, and the block's
    // functions refer to the one they were bound to.
    _buy.Bind(*_currency, item, [&item] { return item.Price().Value(); }, item.Price().ValueChanged);
    Render();
    _buy.Show();
    _shown.push_back(item.Upgraded.Subscribe([this](KnowledgeResourceLevel&) { Render(); }));
}

void KnowledgeLevelDisplay::OnHide() {
    _shown.clear();
    _buy.Hide();
}

void KnowledgeLevelDisplay::Render() {
    _fields.levelText->SetText(std::to_string(_knowledgeLevel->Level()));
    // Both values are stored as factors around 1, so the text shows the distance from 1. A
    // research factor of 0.9 reads "10%", and a profit factor of 1.25 reads "+25%".
    _fields.discountText->SetText(FormatPercent(1.0 - _knowledgeLevel->ResearchDiscount().Value()));
    _fields.profitBonusText->SetText("+" + FormatPercent(_knowledgeLevel->ProfitMultiplier().Value() - 1.0));
}

// --- the page ---

void KnowledgeResourcePage::Awake() {
    QuelLibrary::UI::Required(_knowledgePointsDisplay, *this, "KnowledgeResourcePage", "points display");
    QuelLibrary::UI::Required(_knowledgeLevelDisplay, *this, "KnowledgeResourcePage", "level display");
    QuelLibrary::UI::Required(_knowledgeDisplay, *this, "KnowledgeResourcePage", "knowledge points display");
}

void KnowledgeResourcePage::Construct(ICurrency<ScientificNotation>& currency) {
    _knowledgeDisplay->Init(currency);
    _knowledgePointsDisplay->Construct(currency);
    _knowledgeLevelDisplay->Construct(currency);
}

void KnowledgeResourcePage::Open(KnowledgeResource& knowledgeResource) {
    _knowledgePointsDisplay->Open(knowledgeResource);
    // The level object belongs to the same record, so both blocks describe one resource.
    _knowledgeLevelDisplay->Open(knowledgeResource.KnowledgeResourceLevel());
}

}  // namespace Game::UI
