#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/object_template.h"
#include "localization/live/localization_value.h"
#include "rewards/accrual_reward_daily_bonus.h"
#include "screens/rewards/reward_ads.h"
#include "screens/rewards/reward_game_state.h"
#include "ui/window_subclasses.h"

namespace engine {
class Text;
}

namespace Game::UI {

class ReceivedDailyBonusItem;

// What a daily-bonus claim paid, with the offer to pay it all once more for a rewarded ad.
// The second payment is the amounts shown, not priced again, and is made once per opening:
// an ad reward that arrives twice, or after the window was opened again for another day,
// pays nothing more.
class ReceivedDailyBonusWindow final : public QuelLibrary::UI::EmergingWindow {
public:
    struct Items {
        engine::Text* dayText = nullptr;
        const engine::ObjectTemplate* itemTemplate = nullptr;
        engine::GameObject* parentItems = nullptr;
        engine::Button* continueButton = nullptr;
        engine::Button* watchAdsButton = nullptr;
        IRewardAds* ads = nullptr;
    };

    ReceivedDailyBonusWindow(Fields fields, engine::GameObject* blockPanel, engine::CanvasGroup* canvasGroup,
                             Items items)
        : EmergingWindow(std::move(fields), blockPanel, canvasGroup), _items(items) {}

    void Init(RewardGameState& gameState);
    void Open(std::vector<ExtendedRewardData<RewardObject>> rewardCollection, int dayNumber);
    using EmergingWindow::Open;

    void WatchAds();
    const std::vector<ReceivedDailyBonusItem*>& ShownItems() const { return _itemObjects; }
    bool IsAdsRewardIssued() const { return _isAdsRewardIssued; }

protected:
    void OnAwake() override;

private:
    void IssueAdsReward(int opening);
    void ClearData();

    Items _items;
    std::unique_ptr<AccrualRewardDailyBonus> _accrualReward;
    std::unique_ptr<QuelLibrary::LocalizationSpace::LocalizationValue> _dayLocValue;
    std::vector<ExtendedRewardData<RewardObject>> _rewardCollection;
    std::vector<engine::GameObject*> _itemRoots;
    std::vector<ReceivedDailyBonusItem*> _itemObjects;
    int _opening = 0;
    bool _isAdsRewardIssued = false;
    std::shared_ptr<char> _alive = std::make_shared<char>();
    Subscription _continueClicked;
    Subscription _watchClicked;
};

}  // namespace Game::UI
