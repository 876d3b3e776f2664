#include "screens/map/map_tap_gesture.h"

#include "engine/camera/box_collider_2d.h"
#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "screens/map/resource_factory_renderer.h"

namespace Game::UI {

std::optional<engine::Vector2> MapTapGesture::Process(const engine::Input& input, double now) {
    // Only a press or a release can start or end a tap; the interface hit test walks the whole
    // tree, so a frame without either skips it.
    const bool down = input.GetMouseButtonDown(0);
    const bool up = input.GetMouseButtonUp(0);
    if (!down && !up) return std::nullopt;
    // A press or release over a window or button belongs to the interface.
    if (input.IsPointerOverUi()) {
        if (down) _pressed = false;
        return std::nullopt;
    }
    const engine::Vector2 position = input.MousePosition();
    if (down) {
        _timeDown = now;
        _mouseDownPosition = position;
        _pressed = true;
    }
    if (!up || !_pressed) return std::nullopt;
    _pressed = false;
    const bool near = (position - _mouseDownPosition).Length() <= MaxDistance;
    const bool quick = now - _timeDown <= std::chrono::duration<double>(MaxDuration).count();
    if (near && quick) return position;
    return std::nullopt;
}

FactoryResource* FactoryAtScreenPoint(engine::Application& app, const engine::Camera& camera,
                                      engine::Vector2 screenPoint) {
    const engine::Vector3 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    engine::BoxCollider2D* collider = engine::OverlapPoint(app, {world.x, world.y});
    if (collider == nullptr) return nullptr;
    auto* renderer = collider->GameObject().GetComponent<ResourceFactoryRenderer>();
    return renderer != nullptr ? renderer->Factory() : nullptr;
}

}  // namespace Game::UI
