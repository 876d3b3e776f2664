/*
 * Builds the items of the six shop pages and keeps the rewards of three of them current. Each Init
 * makes one item per record, gives it its data and currencies, observes its purchases and keeps a
 * pointer to it. The coins, research and knowledge pages key their items by minutes, because
 * OnShow works out each reward from that number and the present game state. The chest, gems and
 * booster pages keep plain lists. ChestPage also gives way to the extended offer window and comes
 * back when that window reports Closing.
 */
#include "shop/shop_pages.h"

#include <stdexcept>

#include "boosters/booster_collection.h"
#include "economy/coin_profit_calculator.h"
#include "economy/knowledge_points_profit_calculator.h"
#include "economy/research_profit_calculator.h"
#include "production/factory_resource_collection.h"
#include "research/knowledge_resource_collection.h"
#include "research/research_resource_collection.h"
#include "ui/window_animation.h"

namespace Game::Purchasing {

namespace {

// A second good with the same minutes would hide the first; the content loader refuses such
// pages, and this keeps the rule for pages fed any other way.
template <typename Item>
void Remember(std::map<int, Item*>& items, int time, Item& item) {
    // For a repeated key emplace keeps the first entry and returns false. The second item object
    // already exists by then, so the throw leaves the page partly filled.
    if (!items.emplace(time, &item).second)
        throw std::invalid_argument("Two shop goods on one page are both " + std::to_string(time) +
                                    " minutes");
}

}  // namespace

void ChestPage::Init(const std::vector<OfferData>& chests, const ShopGameState& gameState) {
    for (const OfferData& chest : chests) {
        auto& item = CreateItem<ChestShopItem>();
        item.Init(chest, gameState);
        ObservePurchased(item.Purchased);
        _extended.push_back(
            item.OpeningExtended.Subscribe([this](const OfferData& offer, const PricedRewards& rewards) {
                OpenExtendedWindow(offer, rewards);
            }));
        _items.push_back(&item);
    }
}

void ChestPage::OpenExtendedWindow(const OfferData& offerData, const PricedRewards& rewards) {
    // With no opener set, or when the opener returns no window, the page stays visible, since
    // there would be no Closing event to bring it back.
    if (!_openExtended) return;
    QuelLibrary::UI::IWindowAnimation* window = _openExtended(offerData, rewards);
    if (window == nullptr) return;
    Hide();
    // The subscription is dropped at the first Closing, so each opening brings the page back once.
    _extendedClosing = window->Closing.Subscribe([this] {
        _extendedClosing.Reset();
        Show();
    });
}

void GemsPage::Init(const std::vector<GemOfferData>& gems, ICurrency<int>& currency) {
    for (const GemOfferData& pack : gems) {
        auto& item = CreateItem<GemsItem>();
        item.Init(pack, currency);
        ObservePurchased(item.Purchased);
        _items.push_back(&item);
    }
}

void CoinsPage::Init(const ShopGameState& gameState, const std::vector<InGameOfferData>& goods) {
    // Also tells OnShow that Init has run; while it is null there is nothing to price.
    _factories = gameState.Factories;
    for (const InGameOfferData& good : goods) {
        auto& item = CreateItem<CoinsShopItem>();
        item.Init(good, gameState.Currency->Gems(), gameState.Currency->Coins());
        Remember(_items, good.Time, item);
        ObservePurchased(item.Purchased);
    }
    // The page may already be visible when Init runs, and its earlier OnShow found no factories.
    // Pricing here saves the new items from waiting for the next show.
    if (IsShown()) OnShow();
}

void CoinsPage::OnShow() {
    if (_factories == nullptr) return;
    // The income is calculated once and scaled by each good's minutes: if Calculate(1) gives 5,
    // the 30-minute good is set to 150.
    const ScientificNotation income = CoinProfitCalculator(*_factories).Calculate(1);
    for (auto& [time, item] : _items) item->SetReward(income * ScientificNotation(static_cast<double>(time)));
}

void ResearchPage::Init(const ShopGameState& gameState, const std::vector<InGameOfferData>& goods) {
    _researches = gameState.Researches;
    // Created before the loop because each item's Init is handed a reference to it; the page owns
    // it.
    _accrualResearchPoints = std::make_unique<AccrualResearchPoints>(*gameState.Researches);
    for (const InGameOfferData& good : goods) {
        auto& item = CreateItem<ResearchShopItem>();
        item.Init(good, gameState.Currency->Gems(), *_accrualResearchPoints);
        Remember(_items, good.Time, item);
        ObservePurchased(item.Purchased);
    }
    if (IsShown()) OnShow();
}

void ResearchPage::OnShow() {
    if (_researches == nullptr) return;
    // Read anew on each show, so the rewards follow the current research level.
    const double level = static_cast<double>(_researches->ResearchLevel().Value());
    for (auto& [time, item] : _items)
        item->SetReward(ScientificNotation(static_cast<double>(time) * level * 60));
}

void KnowledgePage::Init(const ShopGameState& gameState, const std::vector<InGameOfferData>& goods) {
    _knowledges = gameState.Knowledges;
    for (const InGameOfferData& good : goods) {
        auto& item = CreateItem<KnowledgeShopItem>();
        item.Init(good, gameState.Currency->Gems(), gameState.Currency->KnowledgePoints());
        Remember(_items, good.Time, item);
        ObservePurchased(item.Purchased);
    }
    if (IsShown()) OnShow();
}

void KnowledgePage::OnShow() {
    if (_knowledges == nullptr) return;
    // Here the minutes go into the calculator for each good, where CoinsPage scales a single
    // result.
    const KnowledgePointsProfitCalculator calculator(*_knowledges);
    for (auto& [time, item] : _items) item->SetReward(calculator.Calculate(static_cast<double>(time)));
}

void BoosterPage::Init(const ShopGameState& gameState, const std::vector<InGameOfferData>& goods) {
    for (const InGameOfferData& good : goods) {
        auto& item = CreateItem<BoosterShopItem>();
        // The good's reward type picks the booster handed to the item. Two goods may have the same
        // minutes here, as the list isn't keyed by time.
        item.Init(good, gameState.Currency->Gems(),
                  gameState.Boosters->GetItem(RewardBoosterType(good.RewardType)));
        ObservePurchased(item.Purchased);
        _items.push_back(&item);
    }
}

}  // namespace Game::Purchasing
