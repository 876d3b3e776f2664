#pragma once

#include "boosters/temporary_booster.h"
#include "base/event.h"
#include "core/timer.h"
#include "engine/component.h"
#include "ui/frame_timer.h"

namespace Game {

// Binds a countdown timer to a temporary booster: while shown, a running booster (and every
// later grant of time to it) starts the timer toward the booster's end time. The timer is
// the countdown of the same object's FrameTimer unless the owner sets another one.
class TimerTemporaryBooster final : public engine::Component {
public:
    void Init(TemporaryBooster& booster);
    void SetTimer(Timer& timer) { _timer = &timer; }

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    Timer* GetTimer() const { return _timer; }
    TemporaryBooster* Booster() const { return _booster; }

private:
    void Subscribe();
    void ApplyState(TemporaryBooster& booster);

    Timer* _timer = nullptr;
    TemporaryBooster* _booster = nullptr;
    Subscription _timeChanged;
};

}  // namespace Game
