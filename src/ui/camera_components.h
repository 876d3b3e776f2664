#pragma once

#include "engine/component.h"
#include "engine/widgets/geometry.h"

namespace engine {
class Camera;
class Input;
class Transform;
struct Screen;
}  // namespace engine

namespace QuelLibrary::UI {

// Pans the map camera by dragging: the grabbed world point stays under the finger while the
// camera is inside its limits. A press on the interface does not start a drag; a second
// finger ends it, and it resumes only with a new press.
class CameraDrag final : public engine::Component {
public:
    CameraDrag(const engine::Input& input, engine::Camera& camera, float maxOffset)
        : _input(&input), _camera(&camera), _maxOffset(maxOffset) {}

    void Awake() override;
    void Update(float deltaTime) override;
    bool IsDrag() const { return _isDrag; }

private:
    engine::Vector3 PointerWorld() const;

    const engine::Input* _input;
    engine::Camera* _camera;
    engine::Transform* _cameraTransform = nullptr;
    float _maxOffset;
    bool _isDrag = false;
    engine::Vector3 _mousePosition{};
};

// Zooms the map camera with the wheel and by pinching, within authored limits.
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
