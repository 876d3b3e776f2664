#pragma once

#include <string>

#include "engine/widgets/geometry.h"
#include "engine/widgets/graphic.h"

namespace engine {

// A picture placed in the game world (the factory map), drawn by the camera at its object's
// transform, tinted by its colour. Higher sorting orders are drawn later (on top).
class SpriteRenderer final : public Graphic {
public:
    explicit SpriteRenderer(std::string sprite = {}, Color tint = Color::White(), int sortingOrder = 0)
        : Graphic(tint, false), _sprite(std::move(sprite)), _sortingOrder(sortingOrder) {}

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Width and height in world units before the transform's scale, centred on its position.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

private:
    std::string _sprite;
    int _sortingOrder;
    Vector2 _size{1.0f, 1.0f};
};

}  // namespace engine
