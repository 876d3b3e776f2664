/*
 * Prices the chest's content each time the window shows, builds one line per reward and pays the
 * same list when an ad has been watched. SetReward only stores the unpriced content; OnShow turns
 * it into _rewards, which both the lines and OnAdsWatched use. Construct must come first, because
 * it supplies the game state, the calculator and the accrual.
 */
#include "screens/rewards/free_daily_chest_window.h"

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"
#include "engine/game_object.h"
#include "engine/widgets/image.h"
#include "screens/rewards/reward_offer_item.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace Game::UI {

void FreeDailyChestWindow::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.itemTemplate, *this, "FreeDailyChestWindow", "reward-line template");
    Required(_fields.parentItems, *this, "FreeDailyChestWindow", "reward-line container");
}

void FreeDailyChestWindow::Construct(RewardGameState& gameState) {
    _gameState = &gameState;
    _rewardCalculator = std::make_unique<RewardCalculator>(gameState.Factories, gameState.Knowledges,
                                                           gameState.Researches.ResearchLevel());
    _accrualReward = std::make_unique<AccrualRewardDailyBonus>(gameState.Currency, gameState.Researches,
                                                               gameState.Boosters);
    // Looked up now so that a missing animation component throws during set-up, not when a watched
    // ad tries to close the window.
    WindowAnimation();
}

QuelLibrary::UI::IWindowAnimation& FreeDailyChestWindow::WindowAnimation() {
    if (_windowAnimation == nullptr) {
        _windowAnimation = GameObject().GetComponent<QuelLibrary::UI::IWindowAnimation>();
        if (_windowAnimation == nullptr)
            throw std::invalid_argument("FreeDailyChestWindow on '" + GameObject().Name() +
                                        "' has no window animation");
    }
    return *_windowAnimation;
}

void FreeDailyChestWindow::SetReward(const FreeDailyChestConfig& config) {
    _rewardOriginal = config.Content;
    if (_fields.icon != nullptr) _fields.icon->SetSprite(config.Icon);
}

void FreeDailyChestWindow::OnShow() {
    if (_gameState == nullptr) return;
    // This flag covers one showing only; after a reopening on the same day, the IsAvailableToday()
    // check in OnAdsWatched is what refuses a second payment.
    _isTaken = false;
    RecalculateReward();
    if (_fields.adsWatched != nullptr) _watched = _fields.adsWatched->Subscribe([this] { OnAdsWatched(); });
    Analytics::AnalyticsService::Track(Analytics::Events::WinOpenFreeDailyChest);
}

void FreeDailyChestWindow::OnHide() {
    ClearItems();
    _watched.Reset();
}

void FreeDailyChestWindow::RecalculateReward() {
    ClearItems();
    _rewards = _rewardCalculator->GetRewards(_rewardOriginal);
    for (const auto& reward : _rewards) {
        engine::GameObject& root = _fields.itemTemplate->Instantiate(*_fields.parentItems);
        // Every root is kept, even one without a RewardOfferItem, so ClearItems can destroy it.
        _itemRoots.push_back(&root);
        if (auto* item = root.GetComponentInChildren<RewardOfferItem>()) {
            item->Init(reward);
            _items.push_back(item);
        }
    }
}

void FreeDailyChestWindow::ClearItems() {
    for (engine::GameObject* root : _itemRoots) root->Destroy();
    _itemRoots.clear();
    _items.clear();
}

void FreeDailyChestWindow::OnAdsWatched() {
    if (_gameState == nullptr || _isTaken || _gameState->FreeDailyChest.IsAvailableToday()) return;
    // Set before paying, so a repeated report during the calls below returns at the check above.
    _isTaken = true;
    _accrualReward->AccrueRewards(_rewards);
    // Comes after the payment: on Received, FreeDailyChestSelector calls SetReward, which
    // overwrites _rewardOriginal with the newly selected chest.
    _gameState->FreeDailyChest.Receive();
    WindowAnimation().Close();
}

}  // namespace Game::UI
