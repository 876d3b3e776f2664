#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/widgets/image.h"

namespace Game::Desktop {

// Nine-slice panels put together once at the size they are shown at, so a frame copies one
// picture instead of stretching nine parts (the software renderer stretches a blended part
// through a scratch copy). Made for a size asked for in the frame before too, a few a frame; a
// panel growing in an animation is drawn in its parts meanwhile.
//
// A panel is cut once into parts where every pixel is opaque (copied without blending) and the
// rest (blended), leaving out what is wholly transparent: a rounded panel blends little more
// than its outline and its corners. The tint stays out of the panel itself, because the
// software renderer rounds a tinted blend differently from a plain one: its soft parts are
// blended tinted at the draw, as they always were. Its opaque parts, which a tinted copy only
// multiplies, are kept in a tinted copy made by that same tinted copy, so copying them plain
// gives the very pixels of the tinted copy at a fraction of the work.
class SliceCache {
public:
    struct Tinted {
        Uint32 rgb = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    // The panel with a tint in, premultiplied as the tinted blend takes it (tinted_blend.h),
    // for drawing straight into the software renderer's pixels.
    struct Premultiplied {
        SDL_Color tint{};
        int w = 0;
        std::vector<std::uint32_t> pixels;
        std::uint64_t lastUsed = 0;
    };
    struct Panel {
        // The panel untinted.
        SDL_Texture* texture = nullptr;
        // Parts (the panel's own pixels) where every pixel is opaque: copied without blending,
        // and hiding whatever lies under them. Bands from top to bottom.
        std::vector<SDL_Rect> opaque;
        // The rest of it, except what is wholly transparent: blended.
        std::vector<SDL_Rect> soft;
        // Its opaque parts with a tint in, one per tint it is drawn with.
        std::vector<Tinted> tinted;
        std::vector<Premultiplied> premultiplied;
        // The tints premultiplied copies were asked for lately, with the frame: one is made for
        // a tint asked in two frames running, not for each step of a fade.
        std::vector<std::pair<SDL_Color, std::uint64_t>> askedTints;
    };

    explicit SliceCache(SDL_Renderer& renderer) : _renderer(&renderer) {}
    SliceCache(const SliceCache&) = delete;
    SliceCache& operator=(const SliceCache&) = delete;
    ~SliceCache();

    // The panel of `sprite` (its texture `parts`, textureW x textureH, borders `source` in
    // texture pixels and `target` in render pixels) at w x h pixels, untinted; null until made.
    Panel* Get(const std::string& sprite, SDL_Texture& parts, int textureW, int textureH, engine::SliceBorder source,
               engine::SliceBorder target, int w, int h);
    // The same panel if it is made already; never makes one.
    const Panel* Find(const std::string& sprite, int textureW, int textureH, engine::SliceBorder target, int w,
                      int h) const;
    // The panel whose opaque parts are tinted `rgb` (0xRRGGBB, not white): a copy of it made
    // by the renderer's own tinted copy; null while it is not made (within the frame's budget).
    SDL_Texture* TintedCopy(Panel& panel, Uint32 rgb);
    // The panel's pixels tinted `tint` and premultiplied; null while not made (for a tint asked
    // in the frame before too, a few a frame, apart from the panels' own budget) or when its
    // pixels cannot be read.
    const Premultiplied* PremultipliedCopy(Panel& panel, SDL_Color tint);
    // Counts the panel whose texture is `texture` (and its tinted copies) as used this frame: a
    // panel that stays on the screen undrawn is kept, so drawing part of it again matches the rest.
    void Keep(const SDL_Texture* texture);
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
    std::unordered_map<const SDL_Texture*, Baked*> _byTexture;
    std::map<Key, std::uint64_t> _asked;
    std::uint64_t _frame = 0;
    int _madeThisFrame = 0;
    int _premultipliedThisFrame = 0;
};

}  // namespace Game::Desktop
