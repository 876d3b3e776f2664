#pragma once

#include "engine/camera/screen.h"
#include "engine/component.h"
#include "engine/widgets/geometry.h"

namespace engine {

class Transform;

// An orthographic camera over the game world: it shows 2 x size world units of height
// around its position, and as much width as the screen's aspect gives. Its object needs a
// Transform (its position).
class Camera final : public Component {
public:
    explicit Camera(const engine::Screen& screen, float orthographicSize = 5.0f)
        : _screen(&screen), _orthographicSize(orthographicSize) {}

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    const engine::Screen& Screen() const { return *_screen; }
    Transform& GetTransform() const { return *_transform; }

    // A screen point (pixels, y up) to the world; z is the camera's z plus the point's z.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    // The world rectangle the camera sees.
    Rect ViewRect() const;

    void Awake() override;

private:
    const engine::Screen* _screen;
    float _orthographicSize;
    Transform* _transform = nullptr;
};

}  // namespace engine
