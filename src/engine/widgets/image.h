#pragma once

#include <algorithm>
#include <string>

#include "engine/widgets/graphic.h"

namespace engine {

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

private:
    std::string _sprite;
    float _fillAmount = 1.0f;
};

}  // namespace engine
