/*
 * Opens the store page from two places: a prompt that acts once per showing, and a plain button
 * that acts on every tap. The prompt also raises Rated for its listeners and closes itself through
 * the window animation on its own object.
 */
#include "screens/rewards/rate_game_window.h"

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "platform/services.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace Game::UI {

void OpenStorePage(const engine::Component& component, const std::string& url) {
    // A host without an opener shows no page, yet the prompt still raises Rated and closes.
    if (Platform::IUrlOpener* opener = component.Services().urlOpener) opener->Open(url);
}

void RateGameWindow::Awake() {
    QuelLibrary::UI::Required(_rateGameButton, *this, "RateGameWindow", "rate button");
    _clicked = _rateGameButton->OnClick.Subscribe([this] { RateGame(); });
}

void RateGameWindow::OnShow() {
    // A prompt shown again takes a tap again; the flag only blocks repeats within one showing.
    _isRated = false;
    Analytics::AnalyticsService::Track(Analytics::Events::WinOpenRateGame);
}

QuelLibrary::UI::IWindowAnimation& RateGameWindow::WindowAnimation() {
    if (_windowAnimation == nullptr) {
        // Kept after the first lookup; an object without the component throws on each call.
        _windowAnimation = GameObject().GetComponent<QuelLibrary::UI::IWindowAnimation>();
        if (_windowAnimation == nullptr)
            throw std::invalid_argument("RateGameWindow on '" + GameObject().Name() +
                                        "' has no window animation");
    }
    return *_windowAnimation;
}

void RateGameWindow::RateGame() {
    if (_isRated) return;
    _isRated = true;
    // Raised before the page opens, so listeners have already run when the player is sent out of
    // the game.
    Rated.Invoke();
    OpenStorePage(*this, _url);
    WindowAnimation().Close();
    Analytics::AnalyticsService::Track(Analytics::Events::RateGame);
}

void GameRating::Awake() {
    QuelLibrary::UI::Required(_rateGameButton, *this, "GameRating", "rate button");
    _clicked = _rateGameButton->OnClick.Subscribe([this] { RateGame(); });
}

void GameRating::RateGame() {
    OpenStorePage(*this, _url);
}

}  // namespace Game::UI
