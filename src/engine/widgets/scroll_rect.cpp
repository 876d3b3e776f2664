/*
 * Drags, wheel steps and the per-frame update all pass through one clamp, which reads the current
 * sizes of both rectangles and writes the content's anchored position. That position is the whole
 * scroll state. Awake must run first, because the other methods use both rectangles without
 * checking them.
 */
#include "engine/widgets/scroll_rect.h"

#include <algorithm>
#include <stdexcept>

#include "engine/game_object.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

void ScrollRect::Awake() {
    if (_content == nullptr)
        throw std::invalid_argument("The scroll view '" + GameObject().Name() + "' has no content");
    if (dynamic_cast<RectTransform*>(GameObject().GetComponent<Transform>()) == nullptr)
        throw std::invalid_argument("The scroll view '" + GameObject().Name() + "' needs a rect transform");
}

// MoveTo writes only when the range no longer holds the position: a still list is left alone.
void ScrollRect::Update(float) { MoveTo(_content->AnchoredPosition()); }

// An axis that is switched off keeps its position whatever is asked. Content 1500 high in a view
// 1000 high holds y to 0..500; content shorter than the view gets the range 0..0 and stays at the
// start.
void ScrollRect::MoveTo(Vector2 anchored) {
    const auto& viewport = *dynamic_cast<RectTransform*>(GameObject().GetComponent<Transform>());
    const Rect view = viewport.GetRect();
    const Rect content = _content->GetRect();
    // y grows upwards, so scrolling down the list raises the content.
    const float maxY = std::max(0.0f, content.height - view.height);
    const float minX = -std::max(0.0f, content.width - view.width);
    Vector2 position = _content->AnchoredPosition();
    if (_vertical) position.y = std::clamp(anchored.y, 0.0f, maxY);
    if (_horizontal) position.x = std::clamp(anchored.x, minX, 0.0f);
    // A write raises the layout revision and outdates every kept placement, so the call made each
    // frame must not write an unchanged position.
    if (position == _content->AnchoredPosition()) return;
    _content->SetAnchoredPosition(position);
}

void ScrollRect::OnDrag(Vector2 screenDelta) {
    const auto& viewport = *dynamic_cast<RectTransform*>(GameObject().GetComponent<Transform>());
    const Rect view = viewport.GetRect();
    const Rect screen = viewport.ScreenRect();
    // Pixels back to layout units of the viewport.
    const float sx = view.width != 0.0f ? screen.width / view.width : 1.0f;
    // A view 1000 units high shown 500 pixels high gives 0.5, so a drag of 10 pixels moves the
    // content 20 units. A view of zero size uses 1 to avoid dividing by zero.
    const float sy = view.height != 0.0f ? screen.height / view.height : 1.0f;
    MoveTo(_content->AnchoredPosition() + Vector2{screenDelta.x / sx, screenDelta.y / sy});
}

void ScrollRect::Scroll(float layoutUnits) { MoveTo(_content->AnchoredPosition() - Vector2{0.0f, layoutUnits}); }

// Horizontal scrolling moves the content toward negative x, so x is negated to count up from the
// start as y does.
Vector2 ScrollRect::Offset() const {
    const Vector2 position = _content->AnchoredPosition();
    return {-position.x, position.y};
}

}  // namespace engine
