/*
 * Presents one store pack and turns its content into concrete reward rows. Init stores the offer
 * and builds a calculator from the game state; RecalculateProfit prices the content, fills the
 * rows and hands the same result to the purchase processor. A click on the extended view passes on
 * that result too. A completed purchase comes back through the buy button, and the item then
 * records it and tells its listeners.
 */
#include "shop/chest_shop_item.h"

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"
#include "core/game_currency.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "localization/live/localized_text.h"
#include "production/factory_resource_collection.h"
#include "research/knowledge_resource_collection.h"
#include "research/research_resource_collection.h"
#include "rewards/purchase_processor.h"
#include "shop/reward_chest_item.h"
#include "ui/iap_buy_button.h"

namespace Game::Purchasing {

void ChestShopItem::Awake() {
    if (_widgets.iapBuyButton != nullptr)
        _completed = _widgets.iapBuyButton->PurchaseComplete.Subscribe(
            [this](const Platform::StoreProduct& product) { IssuePurchase(product); });
    // The handler reads the members at the time of the click, so the extended view gets the latest
    // pricing.
    if (_widgets.openExtended != nullptr)
        _extended = _widgets.openExtended->OnClick.Subscribe(
            [this] { OpeningExtended.Invoke(_offerData, _rewardCollection); });
}

void ChestShopItem::Init(const OfferData& offerData, const ShopGameState& gameState) {
    _offerData = offerData;
    // Factories, Knowledges and Researches are dereferenced unchecked, so the state must carry all
    // three; Processor may be null.
    _rewardCalculator = std::make_unique<RewardCalculator>(*gameState.Factories, *gameState.Knowledges,
                                                           gameState.Researches->ResearchLevel());
    _processor = gameState.Processor;
    if (_widgets.icon != nullptr) _widgets.icon->SetSprite(_offerData.Icon);
    if (_widgets.name != nullptr) _widgets.name->SetKey(_offerData.ProductId);
    if (_widgets.iapBuyButton != nullptr) _widgets.iapBuyButton->SetProductId(_offerData.ProductId);
    // A hidden item is left to OnShow, which prices it when it appears.
    if (IsShown()) RecalculateProfit();
}

void ChestShopItem::OnShow() {
    // The calculator is null until Init, which does the pricing itself if the item is already
    // shown.
    if (_rewardCalculator != nullptr) RecalculateProfit();
}

void ChestShopItem::RecalculateProfit() {
    _rewardCollection = _rewardCalculator->GetRewards(_offerData.Content);
    // Row and reward share an index, so a null widget is skipped without shifting the others. With
    // 4 rows and 2 rewards, rows 2 and 3 are switched off.
    for (std::size_t row = 0; row < _widgets.rewardItems.size(); ++row) {
        RewardChestItem* item = _widgets.rewardItems[row];
        if (item == nullptr) continue;
        const bool used = row < _rewardCollection.size();
        item->GameObject().SetActive(used);
        if (used) item->Init(_rewardCollection[row].Icon(), _rewardCollection[row].RewardData().Count(), {});
    }
    // What the player sees is what they get: the processor pays these rows for this pack.
    if (_processor != nullptr) _processor->Show(_offerData.ProductId, _rewardCollection);
}

// The rows were credited (and saved) by the purchase processor when the store completed the
// transaction; the item reports the purchase and opens the confirmation.
void ChestShopItem::IssuePurchase(const Platform::StoreProduct& product) {
    // A null calculator means Init has not run, so there is no offer to announce.
    if (_rewardCalculator == nullptr) return;
    Analytics::AnalyticsService::Track(Analytics::Events::PurchaseReal(product.Id));
    Purchased.Invoke(_offerData.Icon, _offerData.ProductId);
}

}  // namespace Game::Purchasing
