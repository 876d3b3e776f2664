/*
 * Shows the reward for time away and pays it through a payout object that Open builds afresh for
 * each offer. The buttons and the ad event only choose a multiplier or start the closing
 * animation; the payment itself is made in OnClosing, when that animation raises Closing.
 * Construct has to set the game state before Open, which checks it. The subscriptions made in
 * OnShow last until OnHide, while the one to the offer lasts from Open until the payment or the
 * next Open.
 */
#include "screens/rewards/offline_earnings_window.h"

#include <string>

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"
#include "core/number_notation.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "localization/live/translate.h"
#include "ui/required.h"
#include "ui/switch.h"
#include "ui/window_animation.h"

namespace Game::UI {

using QuelLibrary::LocalizationSpace::FormatTranslated;
using QuelLibrary::LocalizationSpace::Translate;

// The widgets passed to Required are later used without a null test. The take button, the price
// text and the other optional fields are tested where they are used, so a layout may leave them
// out.
void OfflineEarningsWindow::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.progressBar, *this, "OfflineEarningsWindow", "progress bar");
    Required(_fields.awayTimeText, *this, "OfflineEarningsWindow", "current time text");
    Required(_fields.maxAwayTimeText, *this, "OfflineEarningsWindow", "maximum time text");
    Required(_fields.coinRewardText, *this, "OfflineEarningsWindow", "coin reward text");
    Required(_fields.researchRewardText, *this, "OfflineEarningsWindow", "research reward text");
    Required(_fields.knowledgeRewardText, *this, "OfflineEarningsWindow", "knowledge reward text");
    Required(_fields.buyButton, *this, "OfflineEarningsWindow", "buy button");
    // A price of 0 is accepted and shown as "0"; only a negative one stops the window here.
    if (_fields.priceTripleReward < 0)
        throw std::invalid_argument("OfflineEarningsWindow on '" + GameObject().Name() +
                                    "' has a negative price");
    _buyClicked = _fields.buyButton->OnClick.Subscribe([this] { BuyReward(); });
    if (_fields.takeButton != nullptr)
        _takeClicked = _fields.takeButton->OnClick.Subscribe([this] { Take(); });
    if (_fields.priceText != nullptr) _fields.priceText->SetText(std::to_string(_fields.priceTripleReward));
}

QuelLibrary::UI::IWindowAnimation& OfflineEarningsWindow::WindowAnimation() {
    // Looked up on first use and then kept, so the animation component must stay on this object as
    // long as the window does.
    if (_windowAnimation == nullptr) {
        _windowAnimation = GameObject().GetComponent<QuelLibrary::UI::IWindowAnimation>();
        if (_windowAnimation == nullptr)
            throw std::invalid_argument("OfflineEarningsWindow on '" + GameObject().Name() +
                                        "' has no window animation");
    }
    return *_windowAnimation;
}

void OfflineEarningsWindow::Open(PendingOfflineEarnings& offer) {
    QuelLibrary::UI::Required(_gameState, *this, "OfflineEarningsWindow", "game state");
    // The previous offer is let go first, so a change in it can't redraw the window while the
    // payout is being replaced.
    _offerChanged.Reset();
    _payout.reset();
    _payout.emplace(offer, _gameState->Currency, _gameState->Researches);
    // Subscribed after the payout, so the payout has the grown offer when this renders it.
    _offerChanged = offer.Changed.Subscribe([this] {
        // Offer() is null once the payout is paid, so a change that comes after the payment draws
        // nothing.
        if (const OfflineEarnings::RewardData* shown = Offer()) Render(*shown);
    });
    // Drawn before the animation starts, so the window doesn't come up with the texts of an
    // earlier opening.
    Render(_payout->Reward());
    WindowAnimation().Open();
}

void OfflineEarningsWindow::OnShow() {
    Analytics::AnalyticsService::Track(Analytics::Events::WinOpenOfflineEarnings);
    if (_fields.adsWatched != nullptr) _watched = _fields.adsWatched->Subscribe([this] { OnWatchedAds(); });
    // The payment hangs on this subscription: without it the window would close and pay nothing.
    _closing = WindowAnimation().Closing.Subscribe([this] { OnClosing(); });
    if (_gameState != nullptr)
        _gemsChanged = _gameState->Currency.Gems().ValueChanged.Subscribe([this](int) { ShowAffordable(); });
    // The balance may have changed while the window was hidden, so the switch is set once here and
    // then follows the gems.
    ShowAffordable();
    // The amounts are plain text made by Render, so a new notation or language shows only after
    // drawing them again.
    _notationChanged = NumberNotationChanged().Subscribe([this](NumberNotation) {
        if (const OfflineEarnings::RewardData* offer = Offer()) Render(*offer);
    });
    if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
        _languageChanged = localization->OnChangeLanguage.Subscribe([this](QuelLibrary::LocalizationSpace::ILocalization&) {
            if (const OfflineEarnings::RewardData* offer = Offer()) Render(*offer);
        });
}

void OfflineEarningsWindow::OnHide() {
    _watched.Reset();
    _closing.Reset();
    _notationChanged.Reset();
    _languageChanged.Reset();
    _gemsChanged.Reset();
}

void OfflineEarningsWindow::ShowAffordable() {
    if (_fields.tripleAffordable == nullptr || _gameState == nullptr) return;
    // Having exactly the price is enough: at a price of 50, 50 gems turn the switch on and 49 turn
    // it off.
    _fields.tripleAffordable->TrySetState(_gameState->Currency.Gems().Value() >= _fields.priceTripleReward);
}

void OfflineEarningsWindow::BuyReward() {
    // Gems are taken only for a reward that can still be tripled: not a second time, not
    // after an ad doubled it, not once it is paid.
    if (!_payout || !_payout->CanMultiply()) return;
    // A failed spend leaves the reward unmultiplied and the window open, so the player can still
    // take it or watch an ad.
    if (!_gameState->Currency.Gems().TrySpend(_fields.priceTripleReward)) return;
    // The reward has to be multiplied before Close, because OnClosing pays whatever the payout
    // holds when Closing is raised.
    _payout->MultiplyReward(3);
    WindowAnimation().Close();
    Analytics::AnalyticsService::Track(Analytics::Events::PurchaseInGameOfflineEarnings);
}

// Pays nothing itself: it starts the close and leaves the payment to OnClosing. Once the reward is
// paid, another tap does nothing.
void OfflineEarningsWindow::Take() {
    if (_payout && !_payout->IsPaid()) WindowAnimation().Close();
}

void OfflineEarningsWindow::OnWatchedAds() {
    // The payout refuses a second multiplication, so an ad that ends after a purchase changes
    // nothing and doesn't close the window from here.
    if (!_payout || !_payout->MultiplyReward(2)) return;
    WindowAnimation().Close();
}

void OfflineEarningsWindow::OnClosing() {
    // Pay tells whether this call made the payment, so a repeated Closing neither pays nor saves
    // again.
    if (!_payout || !_payout->Pay()) return;
    _offerChanged.Reset();
    // Saved after Pay, so the payment is already in the state being written. The callback may be
    // unset, and then nothing is saved here.
    if (_gameState->SaveData) _gameState->SaveData();
}

void OfflineEarningsWindow::Render(const OfflineEarnings::RewardData& reward) {
    _fields.coinRewardText->SetText(reward.Coins.ToString());
    _fields.researchRewardText->SetText(reward.ResearchPoints.ToString());
    _fields.knowledgeRewardText->SetText(reward.KnowledgePoints.ToString());
    // A maximum of 0 can't be divided by, so the bar is drawn empty in that case.
    _fields.progressBar->SetFillAmount(
        reward.MaxSeconds > 0 ? static_cast<float>(reward.TotalSeconds / reward.MaxSeconds) : 0.0f);
    // The division drops the seconds left over: 5459 seconds away are shown as 90 minutes, and 59
    // seconds as 0.
    const long long minutes = static_cast<long long>(reward.TotalSeconds) / 60;
    const long long maxMinutes = static_cast<long long>(reward.MaxSeconds) / 60;
    const std::string away = _minutes.GetStringTime(static_cast<int>(minutes));
    const std::string most = _minutes.GetStringTime(static_cast<int>(maxMinutes));
    _fields.awayTimeText->SetText(away);
    _fields.maxAwayTimeText->SetText(FormatTranslated("offline.max", most));
    if (_fields.explanationText != nullptr) {
        // The 0.5 rounds to the nearest percent, since the cast alone cuts down: a share of 0.29
        // can come out as 28.999… after the multiplication and would otherwise show as 28.
        const int share = static_cast<int>(OfflineEarnings::Multiplier * 100 + 0.5);
        // Reaching the maximum exactly already counts as capped.
        const char* key =
            reward.TotalSeconds >= reward.MaxSeconds ? "offline.explanation.capped" : "offline.explanation";
        _fields.explanationText->SetText(FormatTranslated(key, away, most, share));
    }
}

}  // namespace Game::UI
