#pragma once

#include "boosters/temporery_booster.h"
#include "base/event.h"
#include "core/timer.h"
#include "engine/component.h"
#include "ui/frame_timer.h"

namespace Game {

// Binds a countdown timer to a temporary booster: while shown, a running booster (and every
// later grant of time to it) starts the timer toward the booster's end time. The timer is
// the countdown of the same object's FrameTimer unless the owner sets another one.
class TimerTemporeryBooster final : public engine::Component {
public:
    void Init(TemporeryBooster& booster);
    void SetTimer(Timer& timer) { _timer = &timer; }

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    Timer* GetTimer() const { return _timer; }
    TemporeryBooster* Booster() const { return _booster; }

private:
    void Subscribe();
    void ApplyState(TemporeryBooster& booster);

    Timer* _timer = nullptr;
    TemporeryBooster* _booster = nullptr;
    Subscription _timeChanged;
};

}  // namespace Game
