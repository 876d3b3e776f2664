#pragma once

#include "engine/component.h"
#include "engine/widgets/geometry.h"

namespace engine {

class RectTransform;

// A viewport (its own rectangle) over a taller or wider content rectangle. A drag moves the
// content with the finger, kept so that the content never leaves a gap at either end. The
// content is anchored to the viewport's upper-left corner (its anchored position is (0, 0) at
// the start of the list). The content may shrink under a scrolled view (an entry removed): each
// frame brings the position back into the new range, so the end of the list meets the view's
// bottom instead of leaving an empty band.
class ScrollRect final : public Component {
public:
    ScrollRect(RectTransform* content, bool vertical = true, bool horizontal = false)
        : _content(content), _vertical(vertical), _horizontal(horizontal) {}

    void Awake() override;
    void Update(float deltaTime) override;
    // `screenDelta` is the pointer's movement in pixels; the content follows it.
    void OnDrag(Vector2 screenDelta);
    // Wheel scrolling: positive moves toward the start of the list.
    void Scroll(float layoutUnits);
    RectTransform& Content() const { return *_content; }
    // How far the content is scrolled, in layout units from its start.
    Vector2 Offset() const;

private:
    void MoveTo(Vector2 anchored);

    RectTransform* _content;
    bool _vertical;
    bool _horizontal;
};

}  // namespace engine
