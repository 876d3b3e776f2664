#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/game_currency.h"
#include "research/accrual_research_points.h"
#include "rewards/offer.h"
#include "shop/chest_shop_item.h"
#include "shop/gems_item.h"
#include "shop/in_game_offers_config.h"
#include "shop/in_game_shop_items.h"
#include "shop/shop_game_state.h"
#include "shop/shop_page.h"

namespace QuelLibrary::UI {
class IWindowAnimation;
}

namespace Game::Purchasing {

// Chest packs for real money. A pack's details open the big offer window over the shop; the
// page hides until that window starts closing.
class ChestPage final : public ShopPage {
public:
    using PricedRewards = ChestShopItem::PricedRewards;
    // Opens the big offer window with a pack and its priced rewards, and returns its animation.
    using ExtendedWindowOpener =
        std::function<QuelLibrary::UI::IWindowAnimation*(const OfferData&, const PricedRewards&)>;

    explicit ChestPage(Fields fields) : ShopPage(std::move(fields)) {}
    void Init(const std::vector<OfferData>& chests, const ShopGameState& gameState);
    void SetExtendedWindow(ExtendedWindowOpener opener) { _openExtended = std::move(opener); }
    void OpenExtendedWindow(const OfferData& offerData, const PricedRewards& rewards);
    const std::vector<ChestShopItem*>& Items() const { return _items; }

private:
    std::vector<ChestShopItem*> _items;
    std::vector<Subscription> _extended;
    ExtendedWindowOpener _openExtended;
    Subscription _extendedClosing;
};

// Gem packs for real money.
class GemsPage final : public ShopPage {
public:
    explicit GemsPage(Fields fields) : ShopPage(std::move(fields)) {}
    void Init(const std::vector<GemOfferData>& gems, ICurrency<int>& currency);
    const std::vector<GemsItem*>& Items() const { return _items; }

private:
    std::vector<GemsItem*> _items;
};

// Minutes of coin income; re-priced each time the page is shown.
class CoinsPage final : public ShopPage {
public:
    explicit CoinsPage(Fields fields) : ShopPage(std::move(fields)) {}
    void Init(const ShopGameState& gameState, const std::vector<InGameOfferData>& goods);
    const std::map<int, CoinsShopItem*>& Items() const { return _items; }
    void OnShow() override;

private:
    const FactoryResourceCollection* _factories = nullptr;
    std::map<int, CoinsShopItem*> _items;
};

// Minutes of research; re-priced each time the page is shown.
class ResearchPage final : public ShopPage {
public:
    explicit ResearchPage(Fields fields) : ShopPage(std::move(fields)) {}
    void Init(const ShopGameState& gameState, const std::vector<InGameOfferData>& goods);
    const std::map<int, ResearchShopItem*>& Items() const { return _items; }
    void OnShow() override;

private:
    const ResearchResourceCollection* _researches = nullptr;
    std::unique_ptr<AccrualResearchPoints> _accrualResearchPoints;
    std::map<int, ResearchShopItem*> _items;
};

// Minutes of knowledge-point income; re-priced each time the page is shown.
class KnowledgePage final : public ShopPage {
public:
    explicit KnowledgePage(Fields fields) : ShopPage(std::move(fields)) {}
    void Init(const ShopGameState& gameState, const std::vector<InGameOfferData>& goods);
    const std::map<int, KnowledgeShopItem*>& Items() const { return _items; }
    void OnShow() override;

private:
    const KnowledgeResourceCollection* _knowledges = nullptr;
    std::map<int, KnowledgeShopItem*> _items;
};

// Booster time, a fixed number of minutes per good.
class BoosterPage final : public ShopPage {
public:
    explicit BoosterPage(Fields fields) : ShopPage(std::move(fields)) {}
    void Init(const ShopGameState& gameState, const std::vector<InGameOfferData>& goods);
    const std::vector<BoosterShopItem*>& Items() const { return _items; }

private:
    std::vector<BoosterShopItem*> _items;
};

}  // namespace Game::Purchasing
