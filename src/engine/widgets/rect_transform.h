#pragma once

#include "engine/widgets/geometry.h"
#include "engine/widgets/transform.h"

namespace engine {

// Where a rectangle sits inside its parent rectangle. Anchors are fractions of the parent
// (min = lower-left, max = upper-right); the anchored position is the offset of the pivot from
// the anchor reference point; the size delta is what the rectangle adds to the anchored span.
// Layout units: a tree without a Canvas above it uses the 1080 x 1920 reference screen.
class RectTransform final : public Transform {
public:
    struct Layout {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 anchoredPosition{};
        Vector2 sizeDelta{100.0f, 100.0f};
    };

    RectTransform() = default;
    explicit RectTransform(Layout layout) : _layout(layout) {}
    // A rectangle that fills its parent.
    static Layout Stretch() { return Layout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}; }

    Vector2 AnchorMin() const { return _layout.anchorMin; }
    Vector2 AnchorMax() const { return _layout.anchorMax; }
    Vector2 Pivot() const { return _layout.pivot; }
    Vector2 AnchoredPosition() const { return _layout.anchoredPosition; }
    Vector2 SizeDelta() const { return _layout.sizeDelta; }
    void SetAnchorMin(Vector2 value) { Change(_layout.anchorMin, value); }
    void SetAnchorMax(Vector2 value) { Change(_layout.anchorMax, value); }
    void SetPivot(Vector2 value) { Change(_layout.pivot, value); }
    void SetAnchoredPosition(Vector2 value) { Change(_layout.anchoredPosition, value); }
    void SetSizeDelta(Vector2 value) { Change(_layout.sizeDelta, value); }

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // The rectangle in its own layout units, relative to its pivot (x, y = -pivot * size).
    Rect GetRect() const;
    // The rectangle on the real screen, in pixels, y up from the screen's lower edge; includes
    // the scales of this rectangle and of every ancestor. Kept until the layout changes.
    Rect ScreenRect() const;

    // For a rectangle the local position is its pivot relative to the parent's pivot; moving
    // it moves the anchored position by the same amount.
    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    RectTransform* ParentRect() const;

private:
    // Screen placement of this rectangle: pixel = origin + scale * (point from lower-left).
    struct Placement {
        Vector2 origin;
        Vector2 scale;
        Vector2 size;
    };
    // Worked out once per layout revision (see LayoutRevision).
    const Placement& Place() const;
    static void Change(Vector2& field, Vector2 value) {
        field = value;
        LayoutRevision::Changed();
    }
    // The parent's rectangle size in layout units (the canvas when there is no parent rect).
    Vector2 ParentSize() const;
    Vector2 AnchorReferenceFromParentPivot() const;

    Layout _layout;
    mutable Placement _placed{};
    mutable std::uint64_t _placedAt = 0;
};

}  // namespace engine
