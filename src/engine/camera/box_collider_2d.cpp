/*
 * Places colliders in the world from their object's transform and finds the one under a point.
 */
#include "engine/camera/box_collider_2d.h"

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/transform.h"

namespace engine {

Rect BoxCollider2D::WorldRect() const {
    Vector3 position{};
    Vector3 scale = Vector3::One();
    if (const auto* transform = GameObject().GetComponent<Transform>()) {
        position = transform->Position();
        scale = transform->LossyScale();
    }
    const float width = _size.x * scale.x;
    const float height = _size.y * scale.y;
    // Offset and size both scale: at x 10 with scale 3, offset 1 and size 2, the centre is 13, the
    // width 6 and the left edge 10.
    return {position.x + _offset.x * scale.x - width / 2.0f, position.y + _offset.y * scale.y - height / 2.0f, width, height};
}

BoxCollider2D* OverlapPoint(const Application& app, Vector2 worldPoint) {
    BoxCollider2D* hit = nullptr;
    for (BoxCollider2D* collider : app.FindObjectsOfType<BoxCollider2D>(false))
        if (collider->OverlapPoint(worldPoint)) hit = collider;
    return hit;
}

}  // namespace engine
