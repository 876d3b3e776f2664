#pragma once

#include <string>

#include "base/event.h"
#include "engine/component.h"
#include "localization/localization_item.h"
#include "platform/clock.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace QuelLibrary::UI {
class SwitchTwoImages;
}

namespace Game {
class ITimeConverter;
class Timer;
}  // namespace Game

namespace Game::UI {

// The time left on a timer, or the end text while it is not running.
class TimerDisplay final : public engine::Component, public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    TimerDisplay(Timer* timer, engine::Text* timerText, std::string keyLocEndValue)
        : _timer(timer), _timerText(timerText), _keyLocEndValue(std::move(keyLocEndValue)) {}

    // The converter that writes whole seconds as text.
    void Init(ITimeConverter& timeConverter) { _timeConverter = &timeConverter; }
    // The end text while the timer is not running; while it runs the next tick renders.
    void ChangeLocalization() override;

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void RenderTime(TimeSpan remaining);

    Timer* _timer;
    engine::Text* _timerText;
    std::string _keyLocEndValue;
    ITimeConverter* _timeConverter = nullptr;
    Subscription _tick;
    Subscription _stoped;
};

// The first picture while the timer is not running, the second while it runs.
class TimerImageDisplay final : public engine::Component {
public:
    TimerImageDisplay(QuelLibrary::UI::SwitchTwoImages* switchTwoImages, Timer* timer)
        : _switchTwoImages(switchTwoImages), _timer(timer) {}

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Apply();

    QuelLibrary::UI::SwitchTwoImages* _switchTwoImages;
    Timer* _timer;
    Subscription _started;
    Subscription _stoped;
};

// A bar that fills from empty to full as the timer's run elapses.
class TimerProgressDisplay final : public engine::Component {
public:
    TimerProgressDisplay(Timer* timer, engine::Image* fill) : _timer(timer), _fill(fill) {}

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnStarted();
    void OnTick(TimeSpan remaining);

    Timer* _timer;
    engine::Image* _fill;
    double _totalSeconds = 0.0;
    Subscription _started;
    Subscription _tick;
    Subscription _stoped;
};

// "Version " and the application's version string, on its own text.
class VersionApplication final : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Game::UI
