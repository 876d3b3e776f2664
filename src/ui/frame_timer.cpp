/*
 * Builds the timer in Awake, which must run before Update or Timer() uses it.
 */
#include "ui/frame_timer.h"

#include "platform/services.h"

namespace QuelLibrary::UI {

void FrameTimer::Awake() {
    if (!_timer) _timer.emplace(*Services().clock);
}

void FrameTimer::Update(float deltaTime) { _timer->Advance(deltaTime); }

}  // namespace QuelLibrary::UI
