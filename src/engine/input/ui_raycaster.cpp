/*
 * Finds the interface object under a screen point and turns the mouse state into clicks, drags and
 * wheel scrolls. A walk over the scene roots leaves the last hit in drawing order, and the
 * raycaster keeps it by point and layout revision. The router climbs from that hit to the nearest
 * button and scroll view, since the graphic hit may be a child of either. Press state lives from
 * button down to button up.
 */
#include "engine/input/ui_raycaster.h"

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/layout_revision.h"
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
    // Returning here leaves out the whole subtree, so a hidden parent also hides its children from
    // the pointer.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const auto* graphic = object.GetComponent<Graphic>();
    if (graphic != nullptr && graphic->RaycastTarget() && graphic->As<SpriteRenderer>() == nullptr) {
        const auto* transform = object.GetComponent<Transform>();
        const auto* rect = transform != nullptr ? transform->As<RectTransform>() : nullptr;
        if (rect != nullptr && rect->ScreenRect().Contains(point) && GroupsBlockRaycasts(object)) hit = &object;
    }
    // Children are visited even when the point misses this object, because they may reach outside
    // its rectangle.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), point, hit);
}

// The nearest object, from `object` up, that carries a T.
template <typename T>
GameObject* OwnerInAncestors(GameObject* object) {
    for (GameObject* node = object; node != nullptr; node = node->Parent())
        if (node->GetComponent<T>() != nullptr) return node;
    return nullptr;
}

// Compares addresses and never reads through `target`, so the pointer may belong to an object that
// is already gone.
bool InSubtree(const GameObject& node, const GameObject* target) {
    if (&node == target) return true;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (InSubtree(node.Child(i), target)) return true;
    return false;
}
}  // namespace

GameObject* UiRaycaster::Raycast(Vector2 screenPoint) const {
    const std::uint64_t revision = LayoutRevision::Current();
    // Unused slots hold revision 0 while the count starts at 1, so they do not match. A miss is
    // kept too, as a null hit.
    for (const Answer& answer : _answers)
        if (answer.revision == revision && answer.point.x == screenPoint.x && answer.point.y == screenPoint.y)
            return answer.hit;
    GameObject* hit = Walk(screenPoint);
    _answers[_nextAnswer] = {revision, screenPoint, hit};
    _nextAnswer = (_nextAnswer + 1) % _answers.size();
    return hit;
}

GameObject* UiRaycaster::Walk(Vector2 screenPoint) const {
    GameObject* hit = nullptr;
    for (std::size_t i = 0; i < _app->RootCount(); ++i) Visit(_app->Root(i), screenPoint, hit);
    return hit;
}

template <typename T>
T* PointerRouter::Live(GameObject*& object) const {
    if (object == nullptr) return nullptr;
    bool found = false;
    for (std::size_t i = 0; i < _app->RootCount() && !found; ++i) found = InSubtree(_app->Root(i), object);
    // The order matters: `object` is read only after the search has found its address in the tree.
    T* component = found && !object->IsDestroyed() ? object->GetComponent<T>() : nullptr;
    if (component == nullptr) object = nullptr;
    return component;
}

void PointerRouter::Process() {
    const Vector2 position = _input->MousePosition();
    if (_input->GetMouseButtonDown(0)) {
        GameObject* hit = _raycaster.Raycast(position);
        // One press may set both: a button inside a list clicks if the pointer stays near and
        // scrolls the list if it moves away.
        _pressed = OwnerInAncestors<Button>(hit);
        _scroll = OwnerInAncestors<ScrollRect>(hit);
        _pressPosition = position;
        _dragging = false;
    }
    if (_input->GetMouseButton(0) || _input->GetMouseButtonUp(0)) {
        const Vector2 delta = _input->MouseDelta();
        // A move of (6, 8) is exactly 10 long and still clicks; (7, 8) is about 10.6 and drags.
        // Once set, the flag holds until release, even if the pointer comes back.
        if (!_dragging && (position - _pressPosition).Length() > DragThreshold) _dragging = true;
        if (_dragging)
            if (ScrollRect* scroll = Live<ScrollRect>(_scroll)) scroll->OnDrag(delta);
    }
    if (_input->GetMouseButtonUp(0)) {
        GameObject* released = OwnerInAncestors<Button>(_raycaster.Raycast(position));
        if (!_dragging && released != nullptr && released == _pressed)
            if (Button* button = Live<Button>(_pressed)) button->Click();
        _pressed = nullptr;
        _scroll = nullptr;
        _dragging = false;
    }
    if (const float wheel = _input->GetAxis(Input::ScrollWheelAxis); wheel != 0.0f) {
        // Asked afresh, since a drag or click handled above may have changed the layout.
        GameObject* under = OwnerInAncestors<ScrollRect>(_raycaster.Raycast(position));
        if (ScrollRect* scroll = under != nullptr ? under->GetComponent<ScrollRect>() : nullptr)
            scroll->Scroll(wheel * WheelUnits);
    }
}

}  // namespace engine
