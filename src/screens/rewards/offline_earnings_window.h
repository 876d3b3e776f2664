#pragma once

#include <optional>

#include "base/event.h"
#include "economy/offline_earnings.h"
#include "economy/offline_earnings_payout.h"
#include "engine/component.h"
#include "localization/live/minutes_converter.h"
#include "screens/rewards/reward_game_state.h"
#include "ui/window_animation.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace QuelLibrary::UI {
class Switch;
}  // namespace QuelLibrary::UI

namespace Game::UI {

// The offline-earnings window: what the time away earned, taken as it is, doubled for a
// rewarded ad or tripled for gems. It pays when it starts to close, whichever way, and
// exactly once; after one doubling or tripling the other offers do nothing. The payment and
// the offer it clears go into one save. While open it follows the offer as it grows.
class OfflineEarningsWindow final : public engine::Component, public IOfflineEarningsWindow {
public:
    struct Fields {
        engine::Image* progressBar = nullptr;
        engine::Text* awayTimeText = nullptr;
        engine::Text* maxAwayTimeText = nullptr;
        engine::Text* coinRewardText = nullptr;
        engine::Text* researchRewardText = nullptr;
        engine::Text* knowledgeRewardText = nullptr;
        // Says how long the player was away, where the count stops and at what share.
        engine::Text* explanationText = nullptr;
        engine::Text* priceText = nullptr;
        // The ad activator's Watched, raised when an ad was watched to the end.
        Event<>* adsWatched = nullptr;
        engine::Button* buyButton = nullptr;
        // Takes the reward as it is (the window's close control does the same).
        engine::Button* takeButton = nullptr;
        int priceTripleReward = 0;
        // On while the player's gems pay for the tripling (the buy button's face and
        // activity follow it); re-read whenever the gems change while the window is shown.
        QuelLibrary::UI::Switch* tripleAffordable = nullptr;
    };

    explicit OfflineEarningsWindow(Fields fields) : _fields(fields) {}

    void Construct(RewardGameState& gameState) { _gameState = &gameState; }

    QuelLibrary::UI::IWindowAnimation& WindowAnimation();
    Game::Event<>& WindowClosed() override { return WindowAnimation().Closed; }
    void Open(PendingOfflineEarnings& offer) override;

    // The reward on offer while the window is open (after a multiplication, the multiplied one).
    const OfflineEarnings::RewardData* Offer() const {
        return _payout && !_payout->IsPaid() ? &_payout->Reward() : nullptr;
    }

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    void BuyReward();
    void Take();

private:
    void OnWatchedAds();
    void OnClosing();
    void Render(const OfflineEarnings::RewardData& reward);
    void ShowAffordable();

    Fields _fields;
    RewardGameState* _gameState = nullptr;
    QuelLibrary::UI::IWindowAnimation* _windowAnimation = nullptr;
    std::optional<OfflineEarningsPayout> _payout;
    Subscription _buyClicked;
    Subscription _takeClicked;
    Subscription _watched;
    Subscription _closing;
    Subscription _notationChanged;
    Subscription _languageChanged;
    // The away time in the language's units ("2h", "2ч").
    QuelLibrary::LocalizationSpace::MinutesConverter _minutes;
    Subscription _offerChanged;
    Subscription _gemsChanged;
};

}  // namespace Game::UI
