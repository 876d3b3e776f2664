#pragma once

#include "engine/component.h"
#include "engine/widgets/geometry.h"

namespace engine {

class RectTransform;

// Places the shown children of its rectangle in sibling order, from the upper-left corner,
// and skips hidden ones. Children keep their sizes; the group sets their anchors to its
// upper-left corner and their anchored positions. With FitContent the group's own height
// (vertical, grid) or width (horizontal) follows its content, as a scroll view's content needs.
class LayoutGroup : public Component {
public:
    struct Settings {
        float paddingLeft = 0.0f;
        float paddingTop = 0.0f;
        float spacing = 0.0f;
        bool fitContent = false;
    };

    void Update(float deltaTime) override;
    // Places the children now (also runs every frame).
    virtual void Arrange() = 0;

protected:
    explicit LayoutGroup(Settings settings) : _settings(settings) {}
    RectTransform& Rect();
    // Puts the child's upper-left corner at (left, -top) from the group's upper-left corner.
    static void Place(RectTransform& child, float left, float top);

    Settings _settings;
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
