#pragma once

#include <algorithm>
#include <string>

#include "engine/widgets/graphic.h"

namespace engine {

// Simple: the sprite stretched over the rectangle. Sliced: nine-slice, the border keeps its
// size and the middle stretches (panels, buttons). Filled: only the fill amount's share is drawn,
// cut by the fill method from its origin (bars, radial timers).
enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

// Widths of the nine-slice border in layout units (0 everywhere: not sliced).
struct SliceBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    friend bool operator==(SliceBorder, SliceBorder) = default;
};

// A picture by sprite name, tinted by its colour. The fill amount (0..1) is the share of the
// picture drawn, for bars that fill.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string sprite, Color color = Color::White(), bool raycastTarget = true)
        : Graphic(color, raycastTarget), _sprite(std::move(sprite)) {}

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float value) { _fillAmount = std::clamp(value, 0.0f, 1.0f); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    engine::FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(engine::FillMethod method, FillOrigin origin = 0, bool clockwise = true) {
        _type = ImageType::Filled;
        _fillMethod = method;
        _fillOrigin = origin;
        _fillClockwise = clockwise;
    }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    bool FillClockwise() const { return _fillClockwise; }
    const SliceBorder& Border() const { return _border; }
    // Makes the image a sliced one with this border.
    void SetBorder(SliceBorder border) {
        _type = ImageType::Sliced;
        _border = border;
    }
    // Keeps the sprite's aspect inside the rectangle instead of stretching it (icons).
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

private:
    std::string _sprite;
    float _fillAmount = 1.0f;
    ImageType _type = ImageType::Simple;
    engine::FillMethod _fillMethod = engine::FillMethod::Horizontal;
    FillOrigin _fillOrigin = 0;
    bool _fillClockwise = true;
    SliceBorder _border;
    bool _preserveAspect = false;
};

}  // namespace engine
