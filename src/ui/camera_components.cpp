/*
 * Moves and zooms the map camera from mouse and touch input, and fits a panel to the safe area.
 * Drag and zoom are linked only through the camera: CameraDrag compares its size with the one it
 * last applied the limits for, and corrects the position when they differ. CameraDrag's Awake must
 * run before its Update, which uses the transform taken there.
 */
#include "ui/camera_components.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/widgets/transform.h"
#include "engine/widgets/rect_transform.h"
#include "ui/required.h"

namespace QuelLibrary::UI {

void CameraDrag::Awake() { _cameraTransform = &_camera->GetTransform(); }

engine::Vector3 CameraDrag::PointerWorld() const {
    const engine::Vector2 pointer = _input->MousePosition();
    return _camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
}

void CameraDrag::KeepInSight(std::vector<const engine::GameObject*> plots, float inset) {
    _plots = std::move(plots);
    // Stopping at 0.49 keeps the slack in Limited above zero.
    _inset = std::clamp(inset, 0.0f, 0.49f);
    // No ordinary view size equals -1, so the next Update applies the new limits even without a
    // zoom.
    _limitedAtSize = -1.0f;
}

// Applies the fixed offset first and the plots' range second, so where the two disagree the plots
// decide. With no plot shown, only the fixed offset counts.
engine::Vector3 CameraDrag::Limited(engine::Vector3 position) const {
    float x = std::clamp(position.x, -_maxOffset, _maxOffset);
    float y = std::clamp(position.y, -_maxOffset, _maxOffset);
    bool any = false;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const engine::GameObject* plot : _plots) {
        if (plot == nullptr || plot->IsDestroyed() || !plot->ActiveInHierarchy()) continue;
        const auto* transform = plot->GetComponent<engine::Transform>();
        if (transform == nullptr) continue;
        const engine::Vector3 at = transform->Position();
        minX = any ? std::min(minX, at.x) : at.x;
        maxX = any ? std::max(maxX, at.x) : at.x;
        minY = any ? std::min(minY, at.y) : at.y;
        maxY = any ? std::max(maxY, at.y) : at.y;
        any = true;
    }
    if (!any) return {x, y, position.z};
    const float halfHeight = _camera->OrthographicSize();
    const engine::Screen& screen = _camera->Screen();
    // The orthographic size is half the view's height; the width follows from the screen's aspect,
    // and a screen of zero height is treated as square.
    const float halfWidth = screen.Height > 0.0f ? halfHeight * screen.Width / screen.Height : halfHeight;
    // Where the outermost shown plot still lies `inset` of the view inside its edge.
    auto within = [this](float value, float low, float high, float half) {
        // With a half size of 5 and an inset of 0.1 the slack is 4, so plots from -2 to 6 let the
        // camera go from -6 to 10. At 10 the view begins at 5, and the plot at 6 is one tenth of
        // the view inside.
        const float slack = half * (1.0f - 2.0f * _inset);
        const float from = low - slack;
        const float to = high + slack;
        return std::clamp(value, from, std::max(from, to));
    };
    x = within(x, minX, maxX, halfWidth);
    y = within(y, minY, maxY, halfHeight);
    return {x, y, position.z};
}

void CameraDrag::Update(float) {
    // A zoom that took the plots out of sight brings the camera back at once.
    if (!_plots.empty() && _camera->OrthographicSize() != _limitedAtSize) {
        _limitedAtSize = _camera->OrthographicSize();
        _cameraTransform->SetPosition(Limited(_cameraTransform->Position()));
    }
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
    // The camera moves against the pointer: grabbed at 3, pointer now at 5, camera at 10 gives 8,
    // which puts point 3 back under the finger.
    _cameraTransform->SetPosition(
        Limited({_mousePosition.x - pointer.x + camera.x, _mousePosition.y - pointer.y + camera.y, camera.z}));
    // Read again after the move: if a limit cut the move short, the point now under the finger
    // becomes the grabbed one, and dragging back responds at once.
    _mousePosition = PointerWorld();
}

void CameraSize::Update(float) {
    const float wheel = _input->GetAxis(engine::Input::ScrollWheelAxis);
    if (wheel != 0.0f && !_input->IsPointerOverUi()) Resize(wheel * -2.5f);
    // The touch count first: the interface hit test walks the whole tree, and most frames have no pinch.
    if (_input->TouchCount() != 2 || _input->IsPointerOverUi()) return;
    const engine::Touch& a = _input->GetTouch(0);
    const engine::Touch& b = _input->GetTouch(1);
    // Taking away each finger's last movement gives the earlier distance. Fingers going from 300
    // to 450 apart at speed 2 change the size by -1, which zooms in.
    const float previous = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
    const float current = (a.position - b.position).Length();
    Resize(-(_speedSize * (current - previous) / 300.0f));
}

void CameraSize::Resize(float value) {
    _camera->SetOrthographicSize(std::clamp(_camera->OrthographicSize() + value, static_cast<float>(_minMaxSize.x),
                                            static_cast<float>(_minMaxSize.y)));
}

void SafeAreaResolution::Awake() {
    auto& rect = Required(dynamic_cast<engine::RectTransform*>(GameObject().GetComponent<engine::Transform>()), *this,
                          "SafeAreaResolution", "rect transform");
    // A screen 2400 high with a safe area of 2300 lowers the top edge by 100.
    const float unsafe = _screen->Height - _screen->SafeArea.height;
    if (unsafe == 0.0f) return;
    const engine::Vector2 offset = rect.OffsetMax();
    rect.SetOffsetMax({offset.x, offset.y - unsafe});
}

}  // namespace QuelLibrary::UI
