#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/geometry.h"
#include "hosts/desktop/damage_tracker.h"
#include "hosts/desktop/draw_list.h"
#include "hosts/desktop/letterbox.h"
#include "hosts/desktop/ring_arc_cache.h"
#include "hosts/desktop/slice_cache.h"
#include "hosts/desktop/sprite_cache.h"
#include "hosts/desktop/text_cache.h"

namespace Game::Desktop {

// Where a frame's drawing time went, accumulated until read.
struct DrawTimes {
    std::chrono::nanoseconds images{};
    std::chrono::nanoseconds texts{};
    std::chrono::nanoseconds present{};
    int frames = 0;
};

// Draws a frame's draw list into the letterboxed area of the window: the bars and the
// background in the map's colour, then every item in order, nothing outside the area.
class Renderer {
public:
    // The production ring's material parameter: degrees of the ring still open.
    static constexpr const char* RingArcParameter = "_Arc2";
    static constexpr const char* RingSprite = "production_ring";

    Renderer(SDL_Renderer& renderer, SpriteCache& sprites, TextCache& texts)
        : _renderer(&renderer), _sprites(&sprites), _texts(&texts), _rings(renderer, sprites.Loader()), _slices(renderer) {}

    void SetBackground(engine::Color color) { _background = color; }
    // A world sprite whose art tiles seamlessly (the map's ground): drawn as tiles of about
    // `worldUnits` instead of one picture stretched over the whole map.
    void SetTiledSprite(std::string sprite, float worldUnits) {
        _tiled = std::move(sprite);
        _tileUnits = worldUnits;
    }
    // Draws the whole list; the caller presents.
    void Draw(const DrawList& list, const PixelRect& area, int outputW, int outputH);
    // What the output holds after a present, for the frame after it.
    enum class Output {
        // The presented pixels stay (SDL's software renderer, a WebGL canvas that preserves
        // its drawing buffer): only what changed needs drawing again.
        KeepsPixels,
        // The buffers are swapped and their contents lost: a frame with any change draws all.
        LosesPixels,
    };
    // Draws what the list changes on the screen since the last frame drawn. Over an output
    // that keeps its pixels only the changed parts are drawn, over the picture that frame left;
    // over one that loses them a change draws everything. The first frame, a new size or a
    // lost picture draw everything. False when nothing on the screen changed (a change under
    // an opaque panel changes nothing) and nothing was drawn: there is nothing to present.
    bool DrawChanges(const DrawList& list, const PixelRect& area, int outputW, int outputH,
                     Output output = Output::KeepsPixels);
    // The picture on the screen is lost (the window was resized, exposed or recreated).
    void Invalidate() { _damage.Reset(); }
    DrawTimes& Times() { return _times; }

private:
    // Draws the items whose bounds meet `region` (output pixels), nothing outside it.
    void DrawRegion(const DrawList& list, const SDL_Rect& region);
    // Where each item can leave pixels (output pixels; empty when it draws nothing), where it
    // surely leaves opaque ones, and which items a later opaque one hides entirely.
    void MeasureBounds(const DrawList& list);
    // The output pixels an item surely covers with opaque ones (empty when none are known).
    SDL_Rect OpaqueRect(const DrawItem& item);
    // Draws every item over the background, then counts the frame.
    void DrawAll(const DrawList& list);
    void FinishFrame();
    void DrawImage(const DrawItem& item, const SDL_FRect& dst);
    void DrawWorldSprite(const DrawItem& item, const SDL_FRect& dst);
    void DrawRing(float arcOpen, const SDL_FRect& dst, engine::Color tint, float scale);
    void DrawTiles(const DrawItem& item, const std::string& sprite, const SDL_FRect& dst);
    void DrawPanel(const SliceCache::Panel& panel, const SDL_Rect& place, SDL_Color tint);
    // A blended fill leaves out `_hole`, the opaque part of a later item that covers it.
    void FillSolid(const SDL_FRect& dst, engine::Color tint);
    // Copies the sprite unscaled when a texture of exactly the size of `dst` is ready; false
    // when it is not (the caller scales the nearest step).
    bool DrawExact(const std::string& sprite, const SDL_FRect& dst, engine::Color tint);
    // Sets the tint and returns the texture of the sprite at the size `dst` needs.
    const SpriteCache::Entry* Texture(const std::string& sprite, const SDL_FRect& dst, engine::Color tint);
    // Limits drawing to the area, the item's scroll viewport and `part`; false when nothing
    // of them is left.
    bool Clip(const SDL_FRect* part);
    // The SDL rectangle of a screen rectangle of the area.
    SDL_FRect ScreenToSdl(const engine::Rect& rect) const;

    SDL_Renderer* _renderer;
    SpriteCache* _sprites;
    TextCache* _texts;
    engine::Color _background{0.36f, 0.55f, 0.33f, 1.0f};
    std::string _tiled;
    float _tileUnits = 4.0f;
    PixelRect _area;
    // The area and the region being redrawn: nothing is drawn outside it.
    SDL_Rect _limit{};
    int _outputW = 0;
    int _outputH = 0;
    RingArcCache _rings;
    SliceCache _slices;
    DamageTracker _damage;
    std::vector<SDL_Rect> _bounds;
    std::vector<SDL_Rect> _opaque;
    // Hidden under the opaque part of a later item: not drawn, and its changes change nothing.
    std::vector<char> _covered;
    // For each item, the largest opaque part of a later item over it (a shade behind a window
    // is filled only around the window's panel).
    std::vector<SDL_Rect> _holes;
    SDL_Rect _hole{};
    // The scroll view's viewport of the item being drawn, if any.
    std::optional<SDL_FRect> _itemClip;
    DrawTimes _times;
};

}  // namespace Game::Desktop
