#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/widgets/geometry.h"

namespace engine {

class RectTransform;

// Places the shown children of its rectangle in sibling order, from the upper-left corner,
// and skips hidden ones. Children keep their sizes; the group sets their anchors to its
// upper-left corner and their anchored positions. With FitContent the group's own height
// (vertical, grid) or width (horizontal) follows its content, as a scroll view's content needs.
//
// The frame loop re-arranges only when something the arrangement depends on changed: a child
// shown, hidden, added, destroyed or moved among its siblings, or a child's size, anchors,
// pivot or anchored position no longer what the last arrangement left. A frame of a still
// list writes nothing. (The position is part of it because a rebuilt list may reuse the
// memory of the entries it replaced: a child that is exactly where the layout put it needs
// nothing, whatever it is.)
class LayoutGroup : public Component {
public:
    struct Settings {
        float paddingLeft = 0.0f;
        float paddingTop = 0.0f;
        float spacing = 0.0f;
        bool fitContent = false;
    };

    // A layout group needs a rect transform on its object, added before it.
    void Awake() override;
    void Update(float deltaTime) override;
    // Places the children now.
    virtual void Arrange() = 0;

protected:
    explicit LayoutGroup(Settings settings) : _settings(settings) {}
    RectTransform& Rect() { return *_rect; }
    // Puts the child's upper-left corner at (left, -top) from the group's upper-left corner.
    static void Place(RectTransform& child, float left, float top);
    // Stacks the shown children top to bottom (vertical) or left to right, `spacing` apart.
    void Stack(bool vertical);

    Settings _settings;

private:
    // What an arrangement depends on, per shown child in sibling order.
    struct Arranged {
        const RectTransform* child;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 sizeDelta;
        Vector2 anchoredPosition;
        friend bool operator==(const Arranged&, const Arranged&) = default;
    };
    static Arranged StateOf(const RectTransform& child);
    bool SameAsArranged();
    void RememberArranged();

    RectTransform* _rect = nullptr;
    // Kept between frames, so comparing allocates nothing once the list has its length.
    std::vector<Arranged> _arranged;
    bool _everArranged = false;
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    explicit VerticalLayoutGroup(Settings settings = {}) : LayoutGroup(settings) {}
    void Arrange() override;
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    explicit HorizontalLayoutGroup(Settings settings = {}) : LayoutGroup(settings) {}
    void Arrange() override;
};

// Fills rows of `columns` cells of one size, left to right, top to bottom.
class GridLayoutGroup final : public LayoutGroup {
public:
    GridLayoutGroup(Vector2 cellSize, int columns, Settings settings = {})
        : LayoutGroup(settings), _cellSize(cellSize), _columns(columns < 1 ? 1 : columns) {}
    void Arrange() override;

private:
    Vector2 _cellSize;
    int _columns;
};

}  // namespace engine
