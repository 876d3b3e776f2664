#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "platform/purchasing.h"
#include "rewards/accrual_reward_daily_bonus.h"
#include "rewards/offer.h"
#include "rewards/reward_calculator.h"
#include "shop/shop_game_state.h"
#include "shop/shop_item_events.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
}
namespace QuelLibrary::UI {
class IapBuyButton;
}  // namespace QuelLibrary::UI

namespace Game {
class PurchaseProcessor;
}  // namespace Game

namespace Game::Purchasing {

class RewardChestItem;

// A chest pack sold through the store. Its content is priced each time it is shown, so what
// it promises grows with the player's income.
class ChestShopItem final : public engine::Component {
public:
    using PricedRewards = std::vector<ExtendedRewardData<RewardObject>>;
    struct Widgets {
        engine::Image* icon = nullptr;
        QuelLibrary::LocalizationSpace::LocalizedText* name = nullptr;
        QuelLibrary::UI::IapBuyButton* iapBuyButton = nullptr;
        engine::Button* openExtended = nullptr;
        // Rows past the pack's content stay hidden.
        std::vector<RewardChestItem*> rewardItems;
    };
    explicit ChestShopItem(Widgets widgets) : _widgets(std::move(widgets)) {}

    Event<const OfferData&, const PricedRewards&> OpeningExtended;
    PurchasedEvent Purchased;

    void Init(const OfferData& offerData, const ShopGameState& gameState);
    void RecalculateProfit();
    // The store's completion (the purchase processor has credited the rows by then).
    void IssuePurchase(const Platform::StoreProduct& product);

    const OfferData& Data() const { return _offerData; }
    const PricedRewards& Rewards() const { return _rewardCollection; }

    void Awake() override;
    void OnShow() override;

private:
    Widgets _widgets;
    OfferData _offerData;
    std::unique_ptr<RewardCalculator> _rewardCalculator;
    PurchaseProcessor* _processor = nullptr;
    PricedRewards _rewardCollection;
    Subscription _completed;
    Subscription _extended;
};

}  // namespace Game::Purchasing
