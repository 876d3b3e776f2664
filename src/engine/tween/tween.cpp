/*
 * Starts tweens on widgets by handing the runner a property, an untyped target pointer and an end
 * value. The pointer loses its type on the way, so the cast made here, the one the runner undoes
 * and the key Kill builds must agree. Starting a tween does not stop an earlier one on the same
 * property: both run, and the later one writes last in each frame.
 */
#include "engine/tween/tween.h"

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/transform.h"

namespace engine::Tween {

namespace {
TweenHandle Start(TweenProperty property, void* target, Vector3 to, float duration) {
    return TweenRunner::Instance().Start(property, target, to, duration);
}
}  // namespace

// Each target is passed as its most derived widget base, the same pointer Kill receives.
TweenHandle Fade(CanvasGroup& group, float to, float duration) {
    return Start(TweenProperty::GroupAlpha, &group, {to, 0, 0}, duration);
}
TweenHandle Fade(Graphic& graphic, float to, float duration) {
    return Start(TweenProperty::GraphicAlpha, &graphic, {to, 0, 0}, duration);
}
TweenHandle Scale(Transform& transform, Vector3 to, float duration) {
    return Start(TweenProperty::Scale, &transform, to, duration);
}
TweenHandle Scale(Transform& transform, float to, float duration) { return Scale(transform, {to, to, to}, duration); }
TweenHandle AnchorPosX(RectTransform& rect, float to, float duration) {
    // Converted to Transform before it becomes an untyped pointer, because the runner casts back
    // to Transform first.
    return Start(TweenProperty::AnchoredX, static_cast<Transform*>(&rect), {to, 0, 0}, duration);
}
TweenHandle AnchorPosY(RectTransform& rect, float to, float duration) {
    return Start(TweenProperty::AnchoredY, static_cast<Transform*>(&rect), {to, 0, 0}, duration);
}
TweenHandle LocalMoveX(Transform& transform, float to, float duration) {
    return Start(TweenProperty::LocalX, &transform, {to, 0, 0}, duration);
}
TweenHandle LocalMoveY(Transform& transform, float to, float duration) {
    return Start(TweenProperty::LocalY, &transform, {to, 0, 0}, duration);
}
TweenHandle Fill(Image& image, float to, float duration) {
    return Start(TweenProperty::FillAmount, static_cast<Graphic*>(&image), {to, 0, 0}, duration);
}

void Kill(const Component& target) {
    // Tweens key their targets by the widget base they were started on.
    const void* key = &target;
    // Whatever type the caller holds, a rectangle is looked up as Transform and an image as
    // Graphic; other targets keep their Component address.
    if (const auto* transform = dynamic_cast<const Transform*>(&target)) key = transform;
    else if (const auto* graphic = dynamic_cast<const Graphic*>(&target)) key = graphic;
    TweenRunner::KillTargetIfRunning(key);
}

}  // namespace engine::Tween
