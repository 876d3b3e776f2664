#pragma once

#include <cmath>

#include "engine/component.h"
#include "engine/layout_revision.h"
#include "engine/widgets/geometry.h"

namespace engine {

// The root of an interface tree. Layout units are those of a 1080 x 1920 portrait reference
// screen; the real screen scales them by one factor that blends the width and height ratios
// (logarithmically, so a screen twice as wide and half as tall keeps the factor 1).
class Canvas final : public Component {
public:
    static constexpr Vector2 ReferenceResolution{1080.0f, 1920.0f};

    explicit Canvas(Vector2 screenSize = ReferenceResolution, float matchWidthOrHeight = 0.5f)
        : _screenSize(screenSize), _match(matchWidthOrHeight) {}

    Vector2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vector2 pixels) {
        _screenSize = pixels;
        LayoutRevision::Changed();
    }

    // Pixels per layout unit.
    float ScaleFactor() const {
        const float logWidth = std::log2(_screenSize.x / ReferenceResolution.x);
        const float logHeight = std::log2(_screenSize.y / ReferenceResolution.y);
        return std::exp2(logWidth + (logHeight - logWidth) * _match);
    }
    // The canvas rectangle in layout units.
    Vector2 Size() const {
        const float factor = ScaleFactor();
        return {_screenSize.x / factor, _screenSize.y / factor};
    }

private:
    Vector2 _screenSize;
    float _match;
};

}  // namespace engine
