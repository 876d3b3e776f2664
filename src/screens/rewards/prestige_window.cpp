/*
 * Turns the prestige reward earned so far into a new multiplier and starts the next run. The three
 * receive methods meet in StartConversion, which fixes the factor and opens the loading window;
 * the multiplier is written and the scene reloaded only when that window reports Opened.
 * _isConverting is the latch they share: nothing here clears it again, and while it is set,
 * further choices, confirmation changes and reward updates are ignored.
 */
#include "screens/rewards/prestige_window.h"

#include <string>

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"
#include "core/number_format.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/loading_window.h"
#include "ui/required.h"
#include "ui/switch.h"
#include "ui/window_animation.h"

namespace Game::UI {

// The game scene's number, which the conversion reloads.
constexpr int GameSceneNumber = 1;

void PrestigeWindow::Construct(RewardGameState& gameState, EarnedPrestige& earnedPrestige) {
    _gameState = &gameState;
    _earnedPrestige = &earnedPrestige;
    if (_fields.fivefoldPrestigePriceText != nullptr)
        _fields.fivefoldPrestigePriceText->SetText(std::to_string(_fields.price));
    // An OnShow that ran before the pointers were set skipped the gem and reward subscriptions, so
    // it is run again. If Construct comes first, the normal OnShow does the work.
    if (IsShown()) OnShow();
}

void PrestigeWindow::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.loadingWindow, *this, "PrestigeWindow", "loading window");
    Required(_fields.currentPrestigeText, *this, "PrestigeWindow", "current prestige text");
    Required(_fields.newPrestigeText, *this, "PrestigeWindow", "new prestige text");
    Required(_fields.fivefoldPrestigeText, *this, "PrestigeWindow", "fivefold prestige text");
    Required(_fields.receiveButton, *this, "PrestigeWindow", "receive button");
    Required(_fields.gemsReceiveButton, *this, "PrestigeWindow", "gems receive button");
    if (_fields.price < 0)
        throw std::invalid_argument("PrestigeWindow on '" + GameObject().Name() + "' has a negative price");
    _receiveClicked = _fields.receiveButton->OnClick.Subscribe([this] { ReceivePrestige(); });
    _gemsClicked = _fields.gemsReceiveButton->OnClick.Subscribe([this] { ReceiveFivefoldPrestige(); });
    if (_fields.startButton != nullptr) _startClicked = _fields.startButton->OnClick.Subscribe([this] { AskToConfirm(); });
    if (_fields.backButton != nullptr) _backClicked = _fields.backButton->OnClick.Subscribe([this] { CancelConfirmation(); });
}

void PrestigeWindow::AskToConfirm() {
    // Without a confirmation panel there is nothing to bring up or hide, and a running conversion
    // leaves the panel as it is.
    if (_isConverting || _fields.confirmPanel == nullptr) return;
    _fields.confirmPanel->SetActive(true);
}

void PrestigeWindow::CancelConfirmation() {
    if (_isConverting || _fields.confirmPanel == nullptr) return;
    _fields.confirmPanel->SetActive(false);
}

bool PrestigeWindow::IsAskingToConfirm() const {
    return _fields.confirmPanel != nullptr && _fields.confirmPanel->ActiveSelf();
}

void PrestigeWindow::OnShow() {
    if (_fields.confirmPanel != nullptr && !_isConverting) _fields.confirmPanel->SetActive(false);
    if (_fields.fivefoldAffordable != nullptr && _gameState != nullptr) {
        // The subscription keeps its own copy of this lambda, so it goes on working after OnShow
        // returns.
        auto showAffordable = [this] {
            _fields.fivefoldAffordable->TrySetState(_gameState->Currency.Gems().Value() >= _fields.price);
        };
        _gemsChanged = _gameState->Currency.Gems().ValueChanged.Subscribe([showAffordable](int) { showAffordable(); });
        showAffordable();
    }
    if (_earnedPrestige == nullptr) return;
    // Sets _rewardPrestige as well as the texts, so the conversions have the current reward from
    // the moment the window is shown.
    OnEarnedPrestigeChanged(_earnedPrestige->Value());
    _earnedChanged =
        _earnedPrestige->ValueChanged.Subscribe([this](double value) { OnEarnedPrestigeChanged(value); });
    if (_fields.adsDoublePrestige != nullptr)
        _watched = _fields.adsDoublePrestige->Subscribe([this] { ReceiveDoublePrestige(); });
    // The second half of a conversion runs from here: without this subscription the loading window
    // would open and no scene would be loaded.
    _loadingOpened =
        _fields.loadingWindow->WindowAnimation().Opened.Subscribe([this] { OnLoadingWindowOpened(); });
}

void PrestigeWindow::OnHide() {
    _earnedChanged.Reset();
    _gemsChanged.Reset();
    _watched.Reset();
    // The loading window opens over this one; a conversion under way must still hear it.
    if (!_isConverting) _loadingOpened.Reset();
}

void PrestigeWindow::OnEarnedPrestigeChanged(double value) {
    // By now _rewardPrestige includes the chosen factor; a new value would overwrite it and lose
    // the doubling or the fivefold reward.
    if (_isConverting) return;
    _rewardPrestige = value;
    const double prestige = _gameState->Prestige.Value();
    _fields.currentPrestigeText->SetText(FormatNumber(prestige, 2));
    // The reward is a share of the present multiplier. With a prestige of 2 and a reward of 0.5,
    // the plain conversion shows 2 * 1.5 = 3, the doubled one 2 * 2 = 4 and the fivefold one 2 *
    // 3.5 = 7.
    _fields.newPrestigeText->SetText(FormatNumber(prestige * (1 + _rewardPrestige), 2));
    _fields.fivefoldPrestigeText->SetText(FormatNumber(prestige * (1 + 5 * _rewardPrestige), 2));
    if (_fields.receivePrestigeText != nullptr)
        _fields.receivePrestigeText->SetText(FormatNumber(prestige * (1 + _rewardPrestige), 2));
    if (_fields.doublePrestigeText != nullptr)
        _fields.doublePrestigeText->SetText(FormatNumber(prestige * (1 + 2 * _rewardPrestige), 2));
}

void PrestigeWindow::ReceivePrestige() {
    StartConversion(1);
}

void PrestigeWindow::ReceiveDoublePrestige() {
    StartConversion(2);
}

void PrestigeWindow::ReceiveFivefoldPrestige() {
    // Tested before the gems are spent: StartConversion would also refuse, but only after the
    // price had been taken.
    if (_isConverting || _gameState == nullptr) return;
    if (!_gameState->Currency.Gems().TrySpend(_fields.price)) return;
    StartConversion(5);
    Analytics::AnalyticsService::Track(Analytics::Events::PurchaseInGamePrestige);
}

void PrestigeWindow::StartConversion(double factor) {
    if (_isConverting || _gameState == nullptr) return;
    // Set before the loading window opens, so that OnHide keeps the Opened subscription and
    // OnLoadingWindowOpened accepts the call, however soon either of them comes.
    _isConverting = true;
    _rewardPrestige *= factor;
    _fields.loadingWindow->WindowAnimation().Open();
}

void PrestigeWindow::OnLoadingWindowOpened() {
    if (!_isConverting) return;
    // Dropped at once, so that a further Opened can't raise the prestige a second time.
    _loadingOpened.Reset();
    // The same formula as the texts, with the factor already in the reward: 0.5 taken fivefold is
    // 2.5, and (2.5 + 1) * 2 gives the 7 that was shown. It is written before the scene load is
    // requested.
    _gameState->UpgradePrestige((_rewardPrestige + 1) * _gameState->Prestige.Value());
    App().LoadScene(GameSceneNumber);
}

}  // namespace Game::UI
