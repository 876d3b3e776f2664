#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/widgets/image.h"

namespace Game::Desktop {

// Nine-slice panels put together once at the size they are shown at, so a frame copies one
// picture instead of stretching nine parts (the software renderer stretches a blended part
// through a scratch copy), with the part of it that lets nothing through found once, so a frame
// copies that part without blending. Made for a size asked for in the frame before too, a few a
// frame; a panel growing in an animation is drawn in its parts meanwhile.
//
// The tint stays out of the panel: the software renderer rounds a tinted blend differently
// from a plain one, so a panel with its tint baked in would differ from the same panel tinted
// at the draw by a step or two of a channel at its soft edges. Tinting the opaque part as it is
// copied gives its pixels exactly.
class SliceCache {
public:
    struct Panel {
        SDL_Texture* texture = nullptr;
        // The part of the panel (its own pixels) where every pixel is opaque: copied without
        // blending, and hiding whatever lies under it. Empty when there is none.
        SDL_Rect opaque{};
    };

    explicit SliceCache(SDL_Renderer& renderer) : _renderer(&renderer) {}
    SliceCache(const SliceCache&) = delete;
    SliceCache& operator=(const SliceCache&) = delete;
    ~SliceCache();

    // The panel of `sprite` (its texture `parts`, textureW x textureH, borders `source` in
    // texture pixels and `target` in render pixels) at w x h pixels, untinted; null until made.
    const Panel* Get(const std::string& sprite, SDL_Texture& parts, int textureW, int textureH,
                     engine::SliceBorder source, engine::SliceBorder target, int w, int h);
    // The same panel if it is made already; never makes one.
    const Panel* Find(const std::string& sprite, int textureW, int textureH, engine::SliceBorder target, int w,
                      int h) const;
    void EndFrame(int keepFrames = 600);

private:
    using Key = std::tuple<std::string, int, int, int, float, float, float, float>;
    struct Baked {
        Panel panel;
        std::uint64_t lastUsed = 0;
    };
    static Key KeyOf(const std::string& sprite, int textureW, int textureH, engine::SliceBorder target, int w, int h);
    std::optional<Panel> Bake(SDL_Texture& parts, int textureW, int textureH, engine::SliceBorder source,
                              engine::SliceBorder target, int w, int h);

    SDL_Renderer* _renderer;
    std::map<Key, Baked> _baked;
    std::map<Key, std::uint64_t> _asked;
    std::uint64_t _frame = 0;
    int _madeThisFrame = 0;
};

}  // namespace Game::Desktop
