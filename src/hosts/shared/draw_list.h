#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/widgets/geometry.h"

namespace engine {
class Application;
class GameObject;
class Graphic;
}  // namespace engine

namespace Game::Hosts {

// One thing to draw, in the order it is drawn. Rectangles are screen pixels of the game's
// screen (the letterboxed area), y up from its lower edge, as the widgets report them.
struct DrawItem {
    enum class Kind { WorldSprite, Image, Text };
    Kind kind;
    engine::Rect rect;
    // The widget's colour with the opacity of every group above it multiplied in.
    engine::Color color;
    const engine::Graphic* graphic;
    // Pixels per layout unit of the canvas the widget sits on; for world sprites, per world unit.
    float scale;
    // Inside a scroll view only the part within its viewport shows.
    std::optional<engine::Rect> clip;
};

// Everything one frame shows: the world's sprites through the first shown camera (by sorting
// order, then tree order), then every interface root depth-first, parents before children,
// later siblings on top. Inactive or destroyed objects are skipped with their subtrees.
class DrawList {
public:
    void Collect(const engine::Application& app, engine::Vector2 screenSize);

    const std::vector<DrawItem>& Items() const { return _items; }
    // Changes whenever anything a renderer reads changes: a rectangle, a colour, a sprite, a
    // fill, a material parameter, a text or its style. Equal fingerprints draw equal frames.
    std::uint64_t Fingerprint() const;

private:
    std::vector<DrawItem> _items;
    std::vector<std::pair<const engine::Graphic*, int>> _world;
};

// One item's share of the fingerprint: changes whenever anything about it a renderer reads does.
std::uint64_t ItemFingerprint(const DrawItem& item);

// Where an object shows on the screen (same units as DrawItem): an interface view's
// rectangle, or a world sprite's through the camera. Nothing for an object with neither.
std::optional<engine::Rect> ObjectScreenRect(const engine::Application& app, const engine::GameObject& object,
                                             engine::Vector2 screenSize);

}  // namespace Game::Hosts
