#pragma once

#include "rewards/offer.h"
#include "shop/in_game_offers_config.h"
#include "shop/shop_game_state.h"
#include "ui/window.h"

namespace Game::UI {
class CurrencyDisplay;
}

namespace Game::Purchasing {

class BoosterPage;
class ChestPage;
class CoinsPage;
class GemsPage;
class KnowledgePage;
class ReceivedShopItemWindow;
class ResearchPage;

// The shop: six pages of packs and goods, and the wallet.
class ShopWindow final : public QuelLibrary::UI::Window {
public:
    struct Pages {
        ReceivedShopItemWindow* receivedShopItemWindow = nullptr;
        UI::CurrencyDisplay* currencyShopDisplay = nullptr;
        ChestPage* chestPage = nullptr;
        GemsPage* gemsPage = nullptr;
        CoinsPage* coinsPage = nullptr;
        ResearchPage* researchPage = nullptr;
        KnowledgePage* knowledgePage = nullptr;
        BoosterPage* boosterPage = nullptr;
    };
    ShopWindow(Fields fields, Pages pages) : Window(std::move(fields)), _pages(pages) {}

    // Every confirmation saves through the game state; the goods come from `inGameOffers`.
    void Init(const OffersConfig& offersConfig, const InGameOffersConfig& inGameOffers,
              const ShopGameState& gameState);
    // Loads the goods from "Offers/InGameOffersConfig" first (a broken file throws CatalogueError).
    void Init(const OffersConfig& offersConfig, const ShopGameState& gameState);
    // Shows at once, then runs `callback`.
    void Open(std::function<void()> callback = nullptr) override;

    const Pages& GetPages() const { return _pages; }

protected:
    void OnAwake() override;

private:
    Pages _pages;
};

}  // namespace Game::Purchasing
