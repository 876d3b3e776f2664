/*
 * Lists the rewards of a daily bonus and pays the listed rewards when an ad has been watched;
 * opening the list pays nothing by itself. Init supplies the object that makes the payment, and
 * Open fills the list. An ad's answer may come late, so the opening number, the issued flag and
 * the _alive token decide together whether it still counts.
 */
#include "screens/rewards/received_daily_bonus_window.h"

#include <fmt/format.h>

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/rewards/received_daily_bonus_item.h"
#include "ui/required.h"

namespace Game::UI {

void ReceivedDailyBonusWindow::OnAwake() {
    EmergingWindow::OnAwake();
    using QuelLibrary::UI::Required;
    Required(_items.dayText, *this, "ReceivedDailyBonusWindow", "day text");
    Required(_items.itemTemplate, *this, "ReceivedDailyBonusWindow", "item template");
    Required(_items.parentItems, *this, "ReceivedDailyBonusWindow", "item container");
    Required(_items.continueButton, *this, "ReceivedDailyBonusWindow", "continue button");
    Required(_items.watchAdsButton, *this, "ReceivedDailyBonusWindow", "watch-ad button");
    _continueClicked = _items.continueButton->OnClick.Subscribe([this] { Close(); });
    _watchClicked = _items.watchAdsButton->OnClick.Subscribe([this] { WatchAds(); });
}

void ReceivedDailyBonusWindow::Init(RewardGameState& gameState) {
    _accrualReward = std::make_unique<AccrualRewardDailyBonus>(gameState.Currency, gameState.Researches,
                                                               gameState.Boosters);
    _dayLocValue = std::make_unique<QuelLibrary::LocalizationSpace::LocalizationValue>("DAY");
}

void ReceivedDailyBonusWindow::Open(std::vector<ExtendedRewardData<RewardObject>> rewardCollection,
                                   int dayNumber) {
    // Marks ads started in an earlier opening as out of date: one begun in opening 3 is refused
    // once opening 4 has begun.
    ++_opening;
    _isAdsRewardIssued = false;
    _rewardCollection = std::move(rewardCollection);
    // The old rows go before new ones are made, or they would pile up in the container.
    ClearData();
    // Before Init there is no localized value, so the plain word stands in.
    const std::string day = _dayLocValue != nullptr ? _dayLocValue->Value() : std::string("DAY");
    _items.dayText->SetText(fmt::format("{} {}", day, dayNumber));
    for (const auto& reward : _rewardCollection) {
        engine::GameObject& root = _items.itemTemplate->Instantiate(*_items.parentItems);
        // Every root is remembered, even one without an item component, so that ClearData can
        // destroy it.
        _itemRoots.push_back(&root);
        if (auto* item = root.GetComponentInChildren<ReceivedDailyBonusItem>()) {
            item->Init(reward);
            _itemObjects.push_back(item);
        }
    }
    // The overload without arguments brings the window up, after the rows are in place.
    Open();
}

void ReceivedDailyBonusWindow::ClearData() {
    for (engine::GameObject* root : _itemRoots) root->Destroy();
    _itemRoots.clear();
    // These pointers lead into the roots just destroyed, so both lists are emptied together.
    _itemObjects.clear();
}

void ReceivedDailyBonusWindow::WatchAds() {
    if (_items.ads == nullptr || _isAdsRewardIssued) return;
    if (!_items.ads->IsReadyRewardAds()) return;
    // The ad service lives longer than the scene: a reward that arrives after the window is
    // gone finds it gone and pays nothing.
    const std::weak_ptr<char> alive = _alive;
    // Copied now, because _opening may have moved on by the time the ad ends.
    const int opening = _opening;
    _items.ads->ShowRewardAds([this, alive, opening] {
        if (!alive.expired()) IssueAdsReward(opening);
    });
}

void ReceivedDailyBonusWindow::IssueAdsReward(int opening) {
    // An answer from an earlier opening, a repeated one, one before Init or one that finds the
    // window hidden pays nothing.
    if (opening != _opening || _isAdsRewardIssued || _accrualReward == nullptr || !IsShown()) return;
    // Set before paying, so that a second answer in the same opening is turned away.
    _isAdsRewardIssued = true;
    for (const auto& reward : _rewardCollection) _accrualReward->AccrueReward(reward.RewardData());
    Analytics::AnalyticsService::Track(Analytics::Events::AdsDailyBonus);
    Close();
}

}  // namespace Game::UI
