/*
 * Lists the rewards of a daily-bonus claim and can pay the same list again after a rewarded ad.
 * Open stores the rewards and builds one item for each; WatchAds asks for the ad, and its callback
 * reaches IssueAdsReward, which pays from the stored list and closes the window. Init must run
 * first for that payment to be possible. The _opening counter ties each ad request to the opening
 * that made it.
 */
#include "screens/rewards/recived_daily_bonus_window.h"

#include <fmt/format.h>

#include "analytics/analytics_events.h"
#include "analytics/analytics_serivce.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/rewards/recived_daily_bonus_item.h"
#include "ui/required.h"

namespace Game::UI {

void RecivedDailyBonusWindow::OnAwake() {
    EmergingWindow::OnAwake();
    using QuelLibrary::UI::Required;
    Required(_items.tmpDay, *this, "RecivedDailyBonusWindow", "day text");
    Required(_items.itemTemplate, *this, "RecivedDailyBonusWindow", "item template");
    Required(_items.parentItems, *this, "RecivedDailyBonusWindow", "item container");
    Required(_items.continueButton, *this, "RecivedDailyBonusWindow", "continue button");
    Required(_items.watchAdsButton, *this, "RecivedDailyBonusWindow", "watch-ad button");
    _continueClicked = _items.continueButton->OnClick.Subscribe([this] { Close(); });
    _watchClicked = _items.watchAdsButton->OnClick.Subscribe([this] { WatchAds(); });
}

void RecivedDailyBonusWindow::Init(RewardGameState& gameState) {
    _accrualReward = std::make_unique<AccrualRewardDailyBonus>(gameState.Currency, gameState.Researches,
                                                               gameState.Boosters);
    _dayLocValue = std::make_unique<QuelLibrary::LocalizationSpace::LocalizationValue>("DAY");
}

void RecivedDailyBonusWindow::Open(std::vector<ExtendedRewardData<RewardObject>> rewardCollection,
                                   int dayNumber) {
    // Makes requests from earlier openings stale: a reward asked for at opening 1 is refused once
    // the counter is 2.
    ++_opening;
    _isAdsRewardIssued = false;
    _rewardCollection = std::move(rewardCollection);
    ClearData();
    // Before Init there is no localized value, so the plain word is used.
    const std::string day = _dayLocValue != nullptr ? _dayLocValue->Value() : std::string("DAY");
    _items.tmpDay->SetText(fmt::format("{} {}", day, dayNumber));
    for (const auto& reward : _rewardCollection) {
        engine::GameObject& root = _items.itemTemplate->Instantiate(*_items.parentItems);
        // The root is recorded even when it holds no item component, so ClearData still removes
        // it.
        _itemRoots.push_back(&root);
        if (auto* item = root.GetComponentInChildren<RecivedDailyBonusItem>()) {
            item->Init(reward);
            _itemObjects.push_back(item);
        }
    }
    // The base overload shows the window, after its contents are filled.
    Open();
}

void RecivedDailyBonusWindow::ClearData() {
    // Both lists are emptied with the roots, as the item pointers refer to components beneath
    // them.
    for (engine::GameObject* root : _itemRoots) root->Destroy();
    _itemRoots.clear();
    _itemObjects.clear();
}

void RecivedDailyBonusWindow::WatchAds() {
    if (_items.ads == nullptr || _isAdsRewardIssued) return;
    if (!_items.ads->IsReadyRewardAds()) return;
    // The ad service lives longer than the scene: a reward that arrives after the window is
    // gone finds it gone and pays nothing.
    const std::weak_ptr<char> alive = _alive;
    // Copied now, because _opening may have moved on when the ad ends.
    const int opening = _opening;
    _items.ads->ShowRewardAds([this, alive, opening] {
        if (!alive.expired()) IssueAdsReward(opening);
    });
}

void RecivedDailyBonusWindow::IssueAdsReward(int opening) {
    if (opening != _opening || _isAdsRewardIssued || _accrualReward == nullptr || !IsShown()) return;
    // Set before paying, so a repeated callback is already refused while the rewards are being
    // credited.
    _isAdsRewardIssued = true;
    for (const auto& reward : _rewardCollection) _accrualReward->AccrueReward(reward.RewardData());
    Analytics::AnalyticsSerivce::Track(Analytics::Events::AdsDailyBonus);
    Close();
}

}  // namespace Game::UI
