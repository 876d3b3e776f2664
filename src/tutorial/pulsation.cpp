/*
 * Loops a scale tween by chaining: each half starts the other when it completes, so the loop runs
 * until its tweens are killed. The stored target doubles as the running flag, null meaning that no
 * pulse runs.
 */
#include "tutorial/pulsation.h"

#include "engine/tween/tween.h"
#include "engine/widgets/transform.h"

namespace Game::Tutorial {

Pulsation::~Pulsation() {
    // The loop's callbacks point here.
    if (_target != nullptr) engine::TweenRunner::KillTargetIfRunning(_target);
}

void Pulsation::Pulsate(engine::Transform& target) {
    Stop();
    _target = &target;
    Grow();
}

void Pulsation::Grow() {
    engine::Tween::Scale(*_target, PeakScale, HalfCycleSeconds).OnComplete([this] { Shrink(); });
}

void Pulsation::Shrink() {
    engine::Tween::Scale(*_target, 1.0f, HalfCycleSeconds).OnComplete([this] { Grow(); });
}

void Pulsation::Stop() {
    if (_target == nullptr) return;
    // Killed before the scale is reset, so that no running tween writes over the 1.
    engine::Tween::Kill(*_target);
    _target->SetLocalScale(engine::Vector3::One());
    _target = nullptr;
}

}  // namespace Game::Tutorial
