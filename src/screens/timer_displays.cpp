/*
 * Three of these components mirror a timer, as text, as one of two pictures and as a bar; the
 * fourth writes the application version once, in Awake. The timer components check their pointers
 * in Awake, read the timer's state in OnShow and then follow its events until OnHide drops the
 * subscriptions. Events raised while a component is hidden do not reach it, which is why OnShow
 * starts from the timer itself.
 */
#include "screens/timer_displays.h"

#include <chrono>

#include "core/timer.h"
#include "engine/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "localization/live/time_converter.h"
#include "platform/services.h"
#include "ui/required.h"
#include "ui/switch_two_entities.h"

namespace Game::UI {

using QuelLibrary::UI::Required;

void TimerDisplay::Awake() {
    Required(_timer, *this, "TimerDisplay", "timer");
    Required(_timerText, *this, "TimerDisplay", "text");
}

void TimerDisplay::OnShow() {
    ChangeLocalization();
    _tick = _timer->Tick.Subscribe([this](TimeSpan remaining) { RenderTime(remaining); });
    _stoped = _timer->Stoped.Subscribe([this] { ChangeLocalization(); });
}

void TimerDisplay::OnHide() {
    _tick.Reset();
    _stoped.Reset();
}

void TimerDisplay::ChangeLocalization() {
    // When Stoped brings us here, the timer must already report itself inactive, or the last
    // remaining time would stay on screen.
    if (_timer->IsActive()) return;
    if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
        _timerText->SetText(localization->GetValue(_keyLocEndValue));
}

void TimerDisplay::RenderTime(TimeSpan remaining) {
    // Ticks that arrive before Init leave the text as it is.
    if (_timeConverter == nullptr) return;
    // Truncated toward zero: 90.9 seconds left reads as 90.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    _timerText->SetText(_timeConverter->GetStringTime(static_cast<int>(seconds)));
}

void TimerImageDisplay::Awake() {
    Required(_switchTwoImages, *this, "TimerImageDisplay", "two-picture widget");
    Required(_timer, *this, "TimerImageDisplay", "timer");
}

void TimerImageDisplay::OnShow() {
    Apply();
    _started = _timer->Started.Subscribe([this] { Apply(); });
    _stoped = _timer->Stoped.Subscribe([this] { Apply(); });
}

void TimerImageDisplay::OnHide() {
    _started.Reset();
    _stoped.Reset();
}

// Asks the timer for its state instead of relying on which event fired, so one method serves the
// show, the start and the stop.
void TimerImageDisplay::Apply() { _switchTwoImages->TrySwitch(!_timer->IsActive()); }

void TimerProgressDisplay::Awake() {
    Required(_timer, *this, "TimerProgressDisplay", "timer");
    Required(_fill, *this, "TimerProgressDisplay", "fill image");
}

void TimerProgressDisplay::OnShow() {
    // Needed for a timer that is already running: the bar stays empty until the next tick, but
    // that tick then has the run's length to divide by.
    OnStarted();
    _started = _timer->Started.Subscribe([this] { OnStarted(); });
    _tick = _timer->Tick.Subscribe([this](TimeSpan remaining) { OnTick(remaining); });
    // A stopped run leaves the bar empty, not full.
    _stoped = _timer->Stoped.Subscribe([this] { _fill->SetFillAmount(0.0f); });
}

void TimerProgressDisplay::OnHide() {
    _started.Reset();
    _tick.Reset();
    _stoped.Reset();
}

void TimerProgressDisplay::OnStarted() {
    _fill->SetFillAmount(0.0f);
    // Kept as a double so that fractions of a second count in the share OnTick works out.
    _totalSeconds = std::chrono::duration<double>(_timer->EndTime() - _timer->StartTime()).count();
}

void TimerProgressDisplay::OnTick(TimeSpan remaining) {
    // A run of no length is complete from its first tick.
    if (_totalSeconds <= 0.0) {
        _fill->SetFillAmount(1.0f);
        return;
    }
    const double left = std::chrono::duration<double>(remaining).count();
    // The elapsed share: with 15 of 60 seconds left, 1 - 0.25 fills 0.75 of the bar.
    _fill->SetFillAmount(static_cast<float>(1.0 - left / _totalSeconds));
}

void VersionApplication::Awake() {
    engine::Text& text = Required(GameObject().GetComponent<engine::Text>(), *this, "VersionApplication", "text");
    const Platform::IDevice* device = Services().device;
    // Without a device the text ends after "Version ".
    text.SetText("Version " + (device != nullptr ? device->ApplicationVersion() : std::string()));
}

}  // namespace Game::UI
