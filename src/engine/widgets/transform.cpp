/*
 * Works out world positions and scales on demand by recursing up the chain of ancestors. Nothing
 * is cached, so a moved or rescaled parent shows in the next call, at a cost that grows with
 * depth.
 */
#include "engine/widgets/transform.h"

#include "engine/game_object.h"
#include "engine/tween/tween_runner.h"

namespace engine {

Transform* Transform::ParentTransform() const {
    // Objects without a transform are skipped and do not break the chain.
    for (engine::GameObject* node = GameObject().Parent(); node != nullptr; node = node->Parent())
        if (auto* transform = node->GetComponent<Transform>()) return transform;
    return nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    // Read through the virtual getter, because a derived transform may compute its local position.
    const Vector3 local = LocalPosition();
    if (parent == nullptr) return local;
    const Vector3 origin = parent->Position();
    const Vector3 scale = parent->LossyScale();
    return {origin.x + scale.x * local.x, origin.y + scale.y * local.y, origin.z + scale.z * local.z};
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentTransform();
    if (parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    const Vector3 origin = parent->Position();
    const Vector3 scale = parent->LossyScale();
    // The inverse of Position: with the parent at 10 and scale 2, world 16 gives local 3. An axis
    // scaled to zero has no inverse and gets local 0.
    auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    SetLocalPosition({divide(position.x - origin.x, scale.x), divide(position.y - origin.y, scale.y),
                      divide(position.z - origin.z, scale.z)});
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    if (parent == nullptr) return _localScale;
    const Vector3 scale = parent->LossyScale();
    return {scale.x * _localScale.x, scale.y * _localScale.y, scale.z * _localScale.z};
}

// A tween aimed at this transform must not outlive it.
void Transform::OnDestroy() { TweenRunner::KillTargetIfRunning(this); }

}  // namespace engine
