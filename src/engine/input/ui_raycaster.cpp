#include "engine/input/ui_raycaster.h"

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/sprite_renderer.h"

namespace engine {

namespace {
// Depth-first in drawing order; a later hit is drawn over an earlier one.
void Visit(GameObject& object, Vector2 point, GameObject*& hit) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const auto* graphic = object.GetComponent<Graphic>();
    if (graphic != nullptr && graphic->RaycastTarget() && dynamic_cast<const SpriteRenderer*>(graphic) == nullptr) {
        const auto* rect = dynamic_cast<const RectTransform*>(object.GetComponent<Transform>());
        if (rect != nullptr && rect->ScreenRect().Contains(point) && GroupsBlockRaycasts(object)) hit = &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), point, hit);
}

template <typename T>
T* InAncestors(GameObject* object) {
    for (GameObject* node = object; node != nullptr; node = node->Parent())
        if (T* found = node->GetComponent<T>()) return found;
    return nullptr;
}
}  // namespace

GameObject* UiRaycaster::Raycast(Vector2 screenPoint) const {
    GameObject* hit = nullptr;
    for (std::size_t i = 0; i < _app->RootCount(); ++i) Visit(_app->Root(i), screenPoint, hit);
    return hit;
}

void PointerRouter::Process() {
    const Vector2 position = _input->MousePosition();
    if (_input->GetMouseButtonDown(0)) {
        GameObject* hit = _raycaster.Raycast(position);
        _pressed = InAncestors<Button>(hit);
        _scroll = InAncestors<ScrollRect>(hit);
        _pressPosition = position;
        _dragging = false;
    }
    if (_input->GetMouseButton(0) || _input->GetMouseButtonUp(0)) {
        const Vector2 delta = _input->MouseDelta();
        if (!_dragging && (position - _pressPosition).Length() > DragThreshold) _dragging = true;
        if (_dragging && _scroll != nullptr && !_scroll->IsDestroyed()) _scroll->OnDrag(delta);
    }
    if (_input->GetMouseButtonUp(0)) {
        Button* released = InAncestors<Button>(_raycaster.Raycast(position));
        if (!_dragging && _pressed != nullptr && released == _pressed && !_pressed->IsDestroyed()) _pressed->Click();
        _pressed = nullptr;
        _scroll = nullptr;
        _dragging = false;
    }
}

}  // namespace engine
