#pragma once

#include "boosters/temporary_booster.h"
#include "base/event.h"
#include "core/timer.h"
#include "engine/component.h"
#include "ui/frame_timer.h"

namespace QuelLibrary::Ads {

// Binds a countdown timer to a temporary booster: while shown, a running booster (and every
// later grant of time to it) starts the timer toward the booster's end time. The timer is
// the countdown of the same object's FrameTimer unless the owner sets another one.
class TimerTemporaryBooster final : public engine::Component {
public:
    void Init(Game::TemporaryBooster& booster);
    void SetTimer(Game::Timer& timer) { _timer = &timer; }

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    Game::Timer* GetTimer() const { return _timer; }
    Game::TemporaryBooster* Booster() const { return _booster; }

private:
    void Subscribe();
    void ApplyState(Game::TemporaryBooster& booster);

    Game::Timer* _timer = nullptr;
    Game::TemporaryBooster* _booster = nullptr;
    Game::Subscription _timeChanged;
};

}  // namespace QuelLibrary::Ads
