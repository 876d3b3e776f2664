/*
 * Checks that the shop's pages are present and fills them from the two configs. OnAwake has to run
 * before Init, which uses the pages without checking them again. The shorter Init loads the
 * in-game goods and passes them to the full one, which sets the save action and then fills page
 * after page.
 */
#include "shop/shop_window.h"

#include "platform/services.h"
#include "screens/currency_display.h"
#include "shop/received_shop_item_window.h"
#include "shop/shop_pages.h"
#include "ui/required.h"

namespace Game::Purchasing {

using QuelLibrary::UI::Required;

void ShopWindow::OnAwake() {
    // The currency display isn't checked here because Init treats it as optional.
    Required(_pages.receivedShopItemWindow, *this, "ShopWindow", "purchase confirmation");
    Required(_pages.chestPage, *this, "ShopWindow", "chest page");
    Required(_pages.gemsPage, *this, "ShopWindow", "gems page");
    Required(_pages.coinsPage, *this, "ShopWindow", "coins page");
    Required(_pages.researchPage, *this, "ShopWindow", "research page");
    Required(_pages.knowledgePage, *this, "ShopWindow", "knowledge page");
    Required(_pages.boosterPage, *this, "ShopWindow", "booster page");
}

void ShopWindow::Init(const OffersConfig& offersConfig, const ShopGameState& gameState) {
    // The goods are loaded before the other overload starts, so a load that throws leaves the
    // pages untouched.
    Init(offersConfig, LoadInGameOffersConfig(*Services().assets), gameState);
}

void ShopWindow::Init(const OffersConfig& offersConfig, const InGameOffersConfig& inGameOffers,
                      const ShopGameState& gameState) {
    // Set before the pages make their items, so even the first purchase confirmation has its save
    // action.
    _pages.receivedShopItemWindow->Init(gameState.SaveData);
    if (_pages.currencyShopDisplay != nullptr) _pages.currencyShopDisplay->Construct(*gameState.Currency);
    _pages.chestPage->Init(offersConfig.ChestOfferCollection, gameState);
    _pages.gemsPage->Init(offersConfig.GemsOfferCollection, gameState.Currency->Gems());
    _pages.coinsPage->Init(gameState, inGameOffers.CoinCollection);
    _pages.researchPage->Init(gameState, inGameOffers.ResearchCollection);
    _pages.knowledgePage->Init(gameState, inGameOffers.KnowledgCollection);
    _pages.boosterPage->Init(gameState, inGameOffers.BoosterCollection);
}

void ShopWindow::Open(std::function<void()> callback) {
    ShowRoot();
    if (callback) callback();
}

}  // namespace Game::Purchasing
