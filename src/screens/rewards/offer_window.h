#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "engine/widgets/object_template.h"
#include "platform/purchasing.h"
#include "rewards/accrual_reward_daily_bonus.h"
#include "rewards/offer_data.h"
#include "rewards/reward_calculator.h"
#include "screens/rewards/reward_game_state.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
}
namespace QuelLibrary::UI {
class IWindowAnimation;
}

namespace Game::UI {

class RewardOfferItem;

// A real-money pack in a pop-up: its title, picture and priced content, and a buy button
// that buys the pack's store product. A completed purchase credits the amounts shown, saves
// the game at once and closes the window. Each opening pays at most once, and only for the
// product it asked for: a store that reports twice, or reports another product, pays nothing
// more. A completion that arrives after the window closed (or opened again for another
// pack) still pays the pack it was bought from, once: the player has paid for it.
class OfferWindow final : public engine::Component {
public:
    struct Fields {
        const engine::ObjectTemplate* itemTemplate = nullptr;
        engine::GameObject* parentItems = nullptr;
        QuelLibrary::LocalizationSpace::LocalizedText* name = nullptr;
        engine::Image* icon = nullptr;
        engine::Button* buyButton = nullptr;
        // Shows the store's price of the product, when the store knows it.
        engine::Text* tmpPrice = nullptr;
    };

    explicit OfferWindow(Fields fields) : _fields(fields) {}

    // The purchase succeeded and the pack was credited.
    Event<> Purchased;

    void Construct(RewardGameState& gameState, Platform::IStoreListener* storeListener);

    QuelLibrary::UI::IWindowAnimation& WindowAnimation();
    void Open(const OfferData& offer);
    void Open(const OfferData& offer, std::vector<ExtendedRewardData<RewardObject>> rewards);

    void Awake() override;
    void OnHide() override;

    const std::string& ProductId() const { return _productId; }
    const std::vector<ExtendedRewardData<RewardObject>>& Rewards() const { return _rewards; }
    const std::vector<RewardOfferItem*>& Items() const { return _rewardItems; }

    // Starts the purchase of the product on offer.
    void Buy();
    void IssueReward(const Platform::StoreProduct& product);

private:
    // What one opening sells, kept by its purchase requests.
    struct Sale {
        std::string productId;
        std::vector<ExtendedRewardData<RewardObject>> rewards;
        bool isIssued = false;
    };
    void ClearItems();
    void Credit(const std::shared_ptr<Sale>& sale);

    Fields _fields;
    RewardGameState* _gameState = nullptr;
    Platform::IStoreListener* _storeListener = nullptr;
    QuelLibrary::UI::IWindowAnimation* _windowAnimation = nullptr;
    std::unique_ptr<RewardCalculator> _rewardCalculator;
    std::unique_ptr<AccrualRewardDailyBonus> _accrualReward;
    std::vector<ExtendedRewardData<RewardObject>> _rewards;
    std::vector<engine::GameObject*> _itemRoots;
    std::vector<RewardOfferItem*> _rewardItems;
    std::string _productId;
    std::shared_ptr<Sale> _sale;
    std::shared_ptr<char> _alive = std::make_shared<char>();
    Subscription _buyClicked;
};

}  // namespace Game::UI
