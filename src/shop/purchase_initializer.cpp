/*
 * Loads the offers config once and hands it to both the shop window and the gems selector, so the
 * gem packs in the shop and in the shortfall offer come from the same list.
 */
#include "shop/purchase_initializer.h"

#include "core/game_currency.h"
#include "platform/services.h"
#include "rewards/offer.h"
#include "shop/offer_purchase_gems_selector.h"
#include "shop/shop_window.h"
#include "ui/required.h"

namespace Game::Purchasing {

using QuelLibrary::UI::Required;

void PurchaseInitializer::Construct(const ShopGameState& gameState) {
    const OffersConfig offersConfig = LoadOffersConfig(*Services().assets);
    Required(_shopWindow, *this, "PurchaseInitializer", "shop window").Init(offersConfig, gameState);
    Required(_offerPurchaseGemsSelector, *this, "PurchaseInitializer", "gems offer")
        .Init(offersConfig.GemsOfferCollection, gameState.Currency->Gems());
}

}  // namespace Game::Purchasing
