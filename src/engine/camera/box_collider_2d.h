#pragma once

#include "engine/component.h"
#include "engine/widgets/geometry.h"

namespace engine {

class Application;

// A rectangle in the world around its object's position (scaled with it) that taps can hit.
class BoxCollider2D final : public Component {
public:
    explicit BoxCollider2D(Vector2 size = {1.0f, 1.0f}, Vector2 offset = {}) : _size(size), _offset(offset) {}

    Vector2 Size() const { return _size; }
    // The world rectangle; an object without a transform sits at the origin.
    Rect WorldRect() const;
    bool OverlapPoint(Vector2 worldPoint) const { return WorldRect().Contains(worldPoint); }

private:
    Vector2 _size;
    Vector2 _offset;
};

// The 2D hit test: the shown collider at a world point (the last created when several
// overlap), or null.
BoxCollider2D* OverlapPoint(const Application& app, Vector2 worldPoint);

}  // namespace engine
