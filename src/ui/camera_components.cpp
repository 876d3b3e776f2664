/*
 * Pans and zooms an orthographic camera from pointer, wheel and touch input, and trims a panel to
 * the screen's safe area. The drag and the zoom read input in every Update and share out the
 * touches: one finger pans, exactly two pinch. Both clamp their result to their limits.
 */
#include "ui/camera_components.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/widgets/rect_transform.h"
#include "ui/required.h"

namespace QuelLibrary::UI {

// Update uses this transform unchecked, so Awake has to run first.
void CameraDrag::Awake() { _cameraTransform = &_camera->GetTransform(); }

engine::Vector3 CameraDrag::PointerWorld() const {
    const engine::Vector2 pointer = _input->MousePosition();
    return _camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
}

void CameraDrag::Update(float) {
    if (_input->TouchCount() >= 2) {
        _isDrag = false;
        return;
    }
    if (_input->GetMouseButtonDown(0)) {
        if (_input->IsPointerOverUi()) return;
        _isDrag = true;
        _mousePosition = PointerWorld();
    }
    if (_input->GetMouseButtonUp(0)) {
        _isDrag = false;
        return;
    }
    if (!_isDrag) return;
    const engine::Vector3 pointer = PointerWorld();
    const engine::Vector3 camera = _cameraTransform->Position();
    // The camera moves against the pointer: grabbed at x 5, with the pointer now at 7 and the
    // camera at 1, it goes to 5 - 7 + 1 = -1, limits permitting.
    const float x = std::clamp(_mousePosition.x - pointer.x + camera.x, -_maxOffset, _maxOffset);
    const float y = std::clamp(_mousePosition.y - pointer.y + camera.y, -_maxOffset, _maxOffset);
    _cameraTransform->SetPosition({x, y, camera.z});
    // Read again after the move, because the same screen point now maps to another world point and
    // the next frame's difference must start from it.
    _mousePosition = PointerWorld();
}

void CameraSize::Update(float) {
    const float wheel = _input->GetAxis(engine::Input::ScrollWheelAxis);
    // A positive wheel value shrinks the size, which zooms in: 0.1 changes it by -0.25.
    if (wheel != 0.0f) Resize(wheel * -2.5f);
    // The touch count first: the interface hit test walks the whole tree, and most frames have no pinch.
    if (_input->TouchCount() != 2 || _input->IsPointerOverUi()) return;
    const engine::Touch& a = _input->GetTouch(0);
    const engine::Touch& b = _input->GetTouch(1);
    // Position less delta is where each finger was before, so the earlier gap needs no stored
    // state.
    const float previous = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
    const float current = (a.position - b.position).Length();
    // Fingers spreading from 200 to 260 at a speed of 5 give -(5 * 60 / 300) = -1: a smaller size,
    // so a closer view.
    Resize(-(_speedSize * (current - previous) / 300.0f));
}

void CameraSize::Resize(float value) {
    _camera->SetOrthographicSize(std::clamp(_camera->OrthographicSize() + value, static_cast<float>(_minMaxSize.x),
                                            static_cast<float>(_minMaxSize.y)));
}

void SafeAreaResolution::Awake() {
    auto& rect = Required(dynamic_cast<engine::RectTransform*>(GameObject().GetComponent<engine::Transform>()), *this,
                          "SafeAreaResolution", "rect transform");
    const float unsafe = _screen->Height - _screen->SafeArea.height;
    if (unsafe == 0.0f) return;
    const engine::Vector2 offset = rect.OffsetMax();
    rect.SetOffsetMax({offset.x, offset.y - unsafe});
}

}  // namespace QuelLibrary::UI
