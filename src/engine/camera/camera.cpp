/*
 * Maps between screen pixels and the world rectangle in view, using the transform that Awake looks
 * up; Awake must therefore run before either conversion.
 */
#include "engine/camera/camera.h"

#include <stdexcept>

#include "engine/game_object.h"
#include "engine/widgets/transform.h"

namespace engine {

void Camera::Awake() {
    _transform = GameObject().GetComponent<Transform>();
    if (_transform == nullptr)
        throw std::invalid_argument("Camera on '" + GameObject().Name() + "' has no transform");
}

Rect Camera::ViewRect() const {
    const Vector3 position = _transform->Position();
    const float height = 2.0f * _orthographicSize;
    // Size 5 on a 1080 x 1920 screen shows 10 units of height and 5.625 of width; a zero height
    // gives zero width instead of a division by zero.
    const float width = _screen->Height > 0.0f ? height * _screen->Width / _screen->Height : 0.0f;
    return {position.x - width / 2.0f, position.y - height / 2.0f, width, height};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Rect view = ViewRect();
    const float u = _screen->Width > 0.0f ? screenPoint.x / _screen->Width : 0.0f;
    const float v = _screen->Height > 0.0f ? screenPoint.y / _screen->Height : 0.0f;
    return {view.x + u * view.width, view.y + v * view.height, _transform->Position().z + screenPoint.z};
}

}  // namespace engine
