#include "screens/map/tap_on_craft_resource_production.h"

#include "engine/application.h"
#include "engine/camera/box_collider_2d.h"
#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "platform/services.h"
#include "screens/map/resource_factory_renderer.h"

namespace Game {

void TapOnCraftResourceProduction::Update(float) {
    // Only a press or a release can start or end a tap; the interface hit test walks the whole
    // tree, so a frame without either skips it.
    if (!_input->GetMouseButtonDown(0) && !_input->GetMouseButtonUp(0)) return;
    // A press or release over a window or button belongs to the interface.
    if (_input->IsPointerOverUi()) {
        if (_input->GetMouseButtonDown(0)) _pressed = false;
        return;
    }
    const engine::Vector2 position = _input->MousePosition();
    if (_input->GetMouseButtonDown(0)) {
        _timeDown = Services().clock->Now();
        _mouseDownPosition = {position.x, position.y, 0.0f};
        _pressed = true;
    }
    if (_input->GetMouseButtonUp(0) && _pressed) {
        _pressed = false;
        const engine::Vector2 down{_mouseDownPosition.x, _mouseDownPosition.y};
        const bool near = (position - down).Length() <= MaxDistance;
        const bool quick = Services().clock->Now() - _timeDown <= MaxDuration;
        if (near && quick) TryTap(position);
    }
}

void TapOnCraftResourceProduction::TryTap(engine::Vector2 screenPoint) {
    const engine::Vector3 world = _camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    engine::BoxCollider2D* collider = engine::OverlapPoint(App(), {world.x, world.y});
    if (collider == nullptr) return;
    auto* renderer = collider->GameObject().GetComponent<ResourceFactoryRenderer>();
    if (renderer != nullptr && renderer->Factory() != nullptr) OnTap.Invoke(*renderer->Factory());
}

}  // namespace Game
