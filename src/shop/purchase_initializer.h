#pragma once

#include "engine/component.h"
#include "shop/shop_game_state.h"

namespace Game::Purchasing {

class OfferPurchaseGemsSelector;
class ShopWindow;

// Fills the shop and arms the gems offer from the packs in "Offers/OffersConfig".
class PurchaseInitializer final : public engine::Component {
public:
    PurchaseInitializer(ShopWindow* shopWindow, OfferPurchaseGemsSelector* offerPurchaseGemsSelector)
        : _shopWindow(shopWindow), _offerPurchaseGemsSelector(offerPurchaseGemsSelector) {}

    // Broken content throws CatalogueError naming the file and the field.
    void Construct(const ShopGameState& gameState);

private:
    ShopWindow* _shopWindow;
    OfferPurchaseGemsSelector* _offerPurchaseGemsSelector;
};

}  // namespace Game::Purchasing
