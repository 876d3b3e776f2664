#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/widgets/geometry.h"

namespace engine {
class Camera;
class GameObject;
class Input;
class Transform;
struct Screen;
}  // namespace engine

namespace QuelLibrary::UI {

// Pans the map camera by dragging: the grabbed world point stays under the finger while the
// camera is inside its limits. A press on the interface does not start a drag; a second
// finger ends it, and it resumes only with a new press.
//
// Besides the fixed offset, the map may keep its plots in sight: the view never moves so far
// that the shown plots leave it. Each axis stops where the outermost shown plot still lies
// `inset` of the view's size inside its edge (a share of the screen, so bars of a fixed size
// over the edges never hide it, at any zoom); a zoom that would break that moves the camera
// back in.
class CameraDrag final : public engine::Component {
public:
    CameraDrag(const engine::Input& input, engine::Camera& camera, float maxOffset)
        : _input(&input), _camera(&camera), _maxOffset(maxOffset) {}

    void Awake() override;
    void Update(float deltaTime) override;
    bool IsDrag() const { return _isDrag; }

    // The plots to keep in sight (a hidden one does not count), by their positions; `inset`
    // in [0, 0.5).
    void KeepInSight(std::vector<const engine::GameObject*> plots, float inset);

private:
    engine::Vector3 PointerWorld() const;
    // The camera position brought within the limits.
    engine::Vector3 Limited(engine::Vector3 position) const;

    const engine::Input* _input;
    engine::Camera* _camera;
    engine::Transform* _cameraTransform = nullptr;
    float _maxOffset;
    bool _isDrag = false;
    engine::Vector3 _mousePosition{};
    std::vector<const engine::GameObject*> _plots;
    float _inset = 0.0f;
    float _limitedAtSize = -1.0f;
};

// Zooms the map camera with the wheel and by pinching, within authored limits. Neither works
// over the interface: the wheel over a window scrolls that window, not the map behind it.
class CameraSize final : public engine::Component {
public:
    struct MinMax {
        int x;  // minimum orthographic size
        int y;  // maximum
    };
    CameraSize(const engine::Input& input, engine::Camera& camera, MinMax minMaxSize, float speedSize)
        : _input(&input), _camera(&camera), _minMaxSize(minMaxSize), _speedSize(speedSize) {}

    void Update(float deltaTime) override;

private:
    void Resize(float value);

    const engine::Input* _input;
    engine::Camera* _camera;
    MinMax _minMaxSize;
    float _speedSize;
};

// Lowers the top edge of its own full-screen panel by the unsafe height (notch, status bar),
// once, when created.
class SafeAreaResolution final : public engine::Component {
public:
    explicit SafeAreaResolution(const engine::Screen& screen) : _screen(&screen) {}
    void Awake() override;

private:
    const engine::Screen* _screen;
};

}  // namespace QuelLibrary::UI
