#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "engine/widgets/object_template.h"
#include "rewards/accrual_reward_daily_bonus.h"
#include "rewards/free_daily_chest_config.h"
#include "rewards/reward_calculator.h"
#include "screens/rewards/reward_game_state.h"

namespace engine {
class Image;
}
namespace QuelLibrary::UI {
class IWindowAnimation;
}

namespace Game::UI {

class RewardOfferItem;

// Today's free chest: its content priced when the window shows, taken by watching a rewarded
// ad. The amounts shown are the amounts paid, once: a second ad reward, or one for a chest
// already taken today, pays nothing.
class FreeDailyChestWindow final : public engine::Component {
public:
    struct Fields {
        const engine::ObjectTemplate* itemTemplate = nullptr;
        engine::GameObject* parentItems = nullptr;
        engine::Image* icon = nullptr;
        // The ad activator's Watched.
        Event<>* adsWatched = nullptr;
    };

    explicit FreeDailyChestWindow(Fields fields) : _fields(fields) {}

    void Construct(RewardGameState& gameState);
    void SetReward(const FreeDailyChestConfig& config);

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    QuelLibrary::UI::IWindowAnimation& WindowAnimation();
    const std::vector<ExtendedRewardData<RewardObject>>& Rewards() const { return _rewards; }
    const std::vector<RewardOfferItem*>& Items() const { return _items; }

    void OnAdsWatched();

private:
    void RecalculateReward();
    void ClearItems();

    Fields _fields;
    RewardGameState* _gameState = nullptr;
    QuelLibrary::UI::IWindowAnimation* _windowAnimation = nullptr;
    std::unique_ptr<RewardCalculator> _rewardCalculator;
    std::unique_ptr<AccrualRewardDailyBonus> _accrualReward;
    std::vector<ExtendedRewardData<int>> _rewardOriginal;
    std::vector<ExtendedRewardData<RewardObject>> _rewards;
    std::vector<engine::GameObject*> _itemRoots;
    std::vector<RewardOfferItem*> _items;
    bool _isTaken = false;
    Subscription _watched;
};

}  // namespace Game::UI
