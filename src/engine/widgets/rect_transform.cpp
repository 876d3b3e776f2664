/*
 * Works out where a rectangle lies from its anchors, pivot, size delta and anchored position, both
 * in its parent's layout units and in screen pixels. Sizes depend on the parent's, so the
 * calculations climb through the parent rectangles to a canvas, or to the reference resolution
 * when there is none. Screen placements are kept per layout revision, so a change to the layout
 * must move that count or the old placement is returned. The local position is derived from the
 * anchored one instead of being stored beside it.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/game_object.h"
#include "engine/widgets/canvas.h"

namespace engine {

namespace {
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

const Canvas* FindCanvas(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent())
        if (const auto* canvas = node->GetComponent<Canvas>()) return canvas;
    return nullptr;
}
}  // namespace

// Objects without a transform are skipped, but the nearest transform decides: if it is not a
// rectangle the result is null, even with rectangles further up.
RectTransform* RectTransform::ParentRect() const {
    for (engine::GameObject* node = GameObject().Parent(); node != nullptr; node = node->Parent())
        if (auto* transform = node->GetComponent<Transform>()) return transform->As<RectTransform>();
    return nullptr;
}

Vector2 RectTransform::ParentSize() const {
    if (const RectTransform* parent = ParentRect()) {
        const Rect rect = parent->GetRect();
        return {rect.width, rect.height};
    }
    const Canvas* canvas = FindCanvas(GameObject());
    return canvas != nullptr ? canvas->Size() : Canvas::ReferenceResolution;
}

// The rectangle is relative to its own pivot. With anchors 0 to 1 across a parent 1080 wide, a
// size delta of -40 gives a width of 1040, and a pivot of 0.5 puts the left edge at -520.
Rect RectTransform::GetRect() const {
    const Vector2 parent = ParentSize();
    const Vector2 size{(_layout.anchorMax.x - _layout.anchorMin.x) * parent.x + _layout.sizeDelta.x,
                       (_layout.anchorMax.y - _layout.anchorMin.y) * parent.y + _layout.sizeDelta.y};
    return {-_layout.pivot.x * size.x, -_layout.pivot.y * size.y, size.x, size.y};
}

// The lower-left corner measured from the lower-left anchor; the parent's size cancels out, so it
// is not needed.
Vector2 RectTransform::OffsetMin() const { return _layout.anchoredPosition - _layout.sizeDelta * _layout.pivot; }

Vector2 RectTransform::OffsetMax() const {
    const Vector2 rest{1.0f - _layout.pivot.x, 1.0f - _layout.pivot.y};
    return _layout.anchoredPosition + _layout.sizeDelta * rest;
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, a change of
// 10 takes 10 off the size and shifts the position by 5.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - OffsetMin();
    const Vector2 rest{1.0f - _layout.pivot.x, 1.0f - _layout.pivot.y};
    _layout.sizeDelta = _layout.sizeDelta - change;
    _layout.anchoredPosition = _layout.anchoredPosition + change * rest;
    LayoutRevision::Changed();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - OffsetMax();
    _layout.sizeDelta = _layout.sizeDelta + change;
    _layout.anchoredPosition = _layout.anchoredPosition + change * _layout.pivot;
    LayoutRevision::Changed();
}

const RectTransform::Placement& RectTransform::Place() const {
    const std::uint64_t revision = LayoutRevision::Current();
    if (_placedAt == revision) return _placed;
    Placement parent;
    if (const RectTransform* parentRect = ParentRect()) {
        // Recursion refreshes outdated ancestors first; those already placed at this revision
        // answer at once.
        parent = parentRect->Place();
    } else {
        const Canvas* canvas = FindCanvas(GameObject());
        const float factor = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
        parent = {{0.0f, 0.0f}, {factor, factor}, canvas != nullptr ? canvas->Size() : Canvas::ReferenceResolution};
    }
    // The size from the parent's placement rather than GetRect, so one walk up the tree does.
    const Vector2 size{(_layout.anchorMax.x - _layout.anchorMin.x) * parent.size.x + _layout.sizeDelta.x,
                       (_layout.anchorMax.y - _layout.anchorMin.y) * parent.size.y + _layout.sizeDelta.y};
    const Vector2 anchorPoint = Lerp(_layout.anchorMin, _layout.anchorMax, _layout.pivot) * parent.size;
    const Vector2 pivotPoint = anchorPoint + _layout.anchoredPosition;
    const Vector3 own = LocalScale();
    const Vector2 scale{own.x, own.y};
    // Scale applies around the pivot, so the pivot point stays put. On a 540 x 960 screen the
    // factor is 0.5: a centred 200 x 100 rectangle has its corner at (440, 910) in layout units,
    // which becomes (220, 455) in pixels.
    const Vector2 lowerLeft = pivotPoint - scale * (_layout.pivot * size);
    _placed = {parent.origin + parent.scale * lowerLeft, parent.scale * scale, size};
    _placedAt = revision;
    return _placed;
}

Rect RectTransform::ScreenRect() const {
    const Placement& placement = Place();
    const Vector2 size = placement.scale * placement.size;
    return {placement.origin.x, placement.origin.y, size.x, size.y};
}

// With anchors at 0 and a parent 1080 wide whose pivot is 0.5, this is -540 across, so an anchored
// x of 100 reads as a local x of -440.
Vector2 RectTransform::AnchorReferenceFromParentPivot() const {
    const Vector2 parent = ParentSize();
    Vector2 parentPivot{0.5f, 0.5f};
    if (const RectTransform* parentRect = ParentRect()) parentPivot = parentRect->Pivot();
    const Vector2 anchor = Lerp(_layout.anchorMin, _layout.anchorMax, _layout.pivot);
    return (anchor - parentPivot) * parent;
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 position = _layout.anchoredPosition + AnchorReferenceFromParentPivot();
    return {position.x, position.y, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    _layout.anchoredPosition = Vector2{position.x, position.y} - AnchorReferenceFromParentPivot();
    // The base keeps only z; x and y live in the anchored position.
    Transform::SetLocalPosition({0.0f, 0.0f, position.z});
}

}  // namespace engine
