#pragma once

#include "engine/component.h"
#include "engine/layout_revision.h"
#include "engine/widgets/geometry.h"

namespace engine {

// Position and scale of a scene object relative to the nearest ancestor that has a transform.
// There is no rotation: the game never turns a view.
class Transform : public Component {
public:
    Transform() = default;
    explicit Transform(Vector3 localPosition, Vector3 localScale = Vector3::One())
        : _localPosition(localPosition), _localScale(localScale) {}

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        LayoutRevision::Changed();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        LayoutRevision::Changed();
    }

    // World position: the parent's world position plus the parent's world scale times ours.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Vector3 LossyScale() const;

    // The transform of the nearest ancestor object that has one, or null.
    Transform* ParentTransform() const;

    void OnDestroy() override;

private:
    Vector3 _localPosition{};
    Vector3 _localScale = Vector3::One();
};

}  // namespace engine
