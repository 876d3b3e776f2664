#pragma once

#include "engine/tween/tween_runner.h"
#include "engine/widgets/geometry.h"

namespace engine {
class Component;
}

// The tweens the screens use, each on one widget, on the application's runner.
namespace engine::Tween {

TweenHandle Fade(CanvasGroup& group, float to, float duration);
TweenHandle Fade(Graphic& graphic, float to, float duration);
TweenHandle Scale(Transform& transform, Vector3 to, float duration);
TweenHandle Scale(Transform& transform, float to, float duration);
TweenHandle AnchorPosX(RectTransform& rect, float to, float duration);
TweenHandle AnchorPosY(RectTransform& rect, float to, float duration);
TweenHandle LocalMoveX(Transform& transform, float to, float duration);
TweenHandle LocalMoveY(Transform& transform, float to, float duration);
TweenHandle Fill(Image& image, float to, float duration);
// Ends the widget's tweens where they are, without their callbacks.
void Kill(const Component& target);

}  // namespace engine::Tween
