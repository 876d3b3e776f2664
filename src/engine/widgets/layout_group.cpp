/*
 * Arranges child rectangles as a column, a row or a grid. Update compares the shown children with
 * a snapshot of the last arrangement and, when they differ, arranges again and takes a new
 * snapshot. Awake must run first, because it finds the rectangle that the arranging code
 * dereferences.
 */
#include "engine/widgets/layout_group.h"

#include <stdexcept>

#include "engine/game_object.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

namespace {
// Calls `visit(rect)` for every shown child that has a rectangle, in sibling order.
template <typename Visit>
void ForEachShownChild(GameObject& object, Visit visit) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        // Only the child's own flag is asked, so children still count while an ancestor is hidden.
        if (!child.ActiveSelf() || child.IsDestroyed()) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(child.GetComponent<Transform>())) visit(*rect);
    }
}
}  // namespace

void LayoutGroup::Awake() {
    _rect = dynamic_cast<RectTransform*>(GameObject().GetComponent<Transform>());
    if (_rect == nullptr)
        throw std::invalid_argument("The layout group on '" + GameObject().Name() + "' needs a rect transform");
}

void LayoutGroup::Update(float) {
    if (_everArranged && SameAsArranged()) return;
    Arrange();
    // Taken after Arrange, which itself writes anchors and positions; an earlier snapshot would
    // differ again on the next frame.
    RememberArranged();
    _everArranged = true;
}

LayoutGroup::Arranged LayoutGroup::StateOf(const RectTransform& child) {
    return {&child, child.AnchorMin(), child.AnchorMax(), child.Pivot(), child.SizeDelta(), child.AnchoredPosition()};
}

bool LayoutGroup::SameAsArranged() {
    std::size_t index = 0;
    bool same = true;
    ForEachShownChild(GameObject(), [&](RectTransform& child) {
        if (!same) return;
        same = index < _arranged.size() && _arranged[index] == StateOf(child);
        ++index;
    });
    // Removing the last child leaves every remaining entry equal, so the count decides: two shown
    // against three stored is a change.
    return same && index == _arranged.size();
}

void LayoutGroup::RememberArranged() {
    _arranged.clear();
    ForEachShownChild(GameObject(), [&](RectTransform& child) {
_arranged.push_back(StateOf(child));
    });
}

void LayoutGroup::Place(RectTransform& child, float left, float top) {
    const engine::Rect rect = child.GetRect();
    const Vector2 pivot = child.Pivot();
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    // Turns the corner into a pivot position, negative because y grows upwards: a 100 x 40 child
    // with a centred pivot at left 10, top 20 gets (60, -40).
    child.SetAnchoredPosition({left + pivot.x * rect.width, -(top + (1.0f - pivot.y) * rect.height)});
}

void LayoutGroup::Stack(bool vertical) {
    RectTransform& own = Rect();
    // Along the stacking axis from its padding; across it at the other padding.
    float along = vertical ? _settings.paddingTop : _settings.paddingLeft;
    const float across = vertical ? _settings.paddingLeft : _settings.paddingTop;
    bool first = true;
    ForEachShownChild(GameObject(), [&](RectTransform& child) {
        // Spacing goes only between children, so padding 10, two heights of 40 and spacing 5 end
        // at 95, which is the fitted height.
        if (!first) along += _settings.spacing;
        first = false;
        if (vertical)
            Place(child, across, along);
        else
            Place(child, along, across);
        const engine::Rect rect = child.GetRect();
        along += vertical ? rect.height : rect.width;
    });
    if (!_settings.fitContent) return;
    const Vector2 size = own.SizeDelta();
    own.SetSizeDelta(vertical ? Vector2{size.x, along} : Vector2{along, size.y});
}

void VerticalLayoutGroup::Arrange() { Stack(true); }

void HorizontalLayoutGroup::Arrange() { Stack(false); }

void GridLayoutGroup::Arrange() {
    RectTransform& own = Rect();
    int index = 0;
    ForEachShownChild(GameObject(), [&](RectTransform& child) {
        const int column = index % _columns;
        const int row = index / _columns;
        // Set before Place, which reads the child's size to find its pivot position.
        child.SetSizeDelta(_cellSize);
        Place(child, _settings.paddingLeft + static_cast<float>(column) * (_cellSize.x + _settings.spacing),
              _settings.paddingTop + static_cast<float>(row) * (_cellSize.y + _settings.spacing));
        ++index;
    });
    if (_settings.fitContent) {
        // Rounds up, so 7 children in 3 columns take 3 rows and none take 0. The constructor keeps
        // the column count at least 1, so the division is valid.
        const int rows = (index + _columns - 1) / _columns;
        const float height = _settings.paddingTop + static_cast<float>(rows) * _cellSize.y +
                             static_cast<float>(rows > 0 ? rows - 1 : 0) * _settings.spacing;
        own.SetSizeDelta({own.SizeDelta().x, height});
    }
}

}  // namespace engine
