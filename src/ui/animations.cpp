/*
 * Two endless effects built from chained tweens: each half starts the other when it completes, so
 * a kill is what breaks the chain. The pulse runs between StartAnimation and StopAnimation, the
 * blink between OnShow and OnHide.
 */
#include "ui/animations.h"

#include "engine/game_object.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/transform.h"
#include "ui/required.h"

namespace QuelLibrary::UI {

MagnificationAnimation::~MagnificationAnimation() {
    // The loop's callbacks point here.
    engine::TweenRunner::KillTargetIfRunning(_target);
}

void MagnificationAnimation::StartAnimation() {
    // Without this, a second start would leave two loops chaining on the same target.
    engine::Tween::Kill(*_target);
    Grow();
}

void MagnificationAnimation::Grow() {
    engine::Tween::Scale(*_target, 1.15f, 0.75f).SetEase(engine::Ease::Linear).OnComplete([this] { Shrink(); });
}

void MagnificationAnimation::Shrink() {
    engine::Tween::Scale(*_target, 1.0f, 0.5f).SetEase(engine::Ease::Linear).OnComplete([this] { Grow(); });
}

void MagnificationAnimation::StopAnimation() {
    engine::Tween::Kill(*_target);
    _target->SetLocalScale(engine::Vector3::One());
}

void Flashing::Awake() {
    _canvasGroup = &Required(GameObject().GetComponent<engine::CanvasGroup>(), *this, "Flashing", "canvas group");
}

void Flashing::OnShow() {
    _canvasGroup->SetAlpha(0.0f);
    FadeIn();
}

// Nothing restores the opacity here; OnShow puts it at 0 before the next blink.
void Flashing::OnHide() { engine::Tween::Kill(*_canvasGroup); }

void Flashing::FadeIn() {
    engine::Tween::Fade(*_canvasGroup, 1.0f, _timeFlash).OnComplete([this] { FadeOut(); });
}

void Flashing::FadeOut() {
    engine::Tween::Fade(*_canvasGroup, 0.0f, _timeFlash).OnComplete([this] { FadeIn(); });
}

}  // namespace QuelLibrary::UI
