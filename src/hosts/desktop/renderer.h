#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "engine/widgets/geometry.h"
#include "hosts/desktop/damage_tracker.h"
#include "hosts/shared/draw_list.h"
#include "hosts/shared/letterbox.h"
#include "hosts/desktop/ring_arc_cache.h"
#include "hosts/shared/ring_steps.h"
#include "hosts/desktop/slice_cache.h"
#include "hosts/desktop/sprite_cache.h"
#include "hosts/desktop/text_cache.h"

namespace Game::Desktop {

// The desktop draws the list every host collects, in the rectangles every host measures.
using Hosts::DrawItem;
using Hosts::DrawList;
using Hosts::PixelRect;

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
    static constexpr const char* RingArcParameter = Hosts::RingArcParameter;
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
    // Parts of the last frame to draw again though nothing in the list changed (a picture whose
    // texture was made while it was drawn in part).
    bool RepaintPending() const { return !_repaint.empty(); }
    // The picture on the screen is lost (the window was resized, exposed or recreated).
    void Invalidate() { _damage.Reset(); }
    DrawTimes& Times() { return _times; }

private:
    // Draws the items whose bounds meet `region` (output pixels), nothing outside it.
    void DrawRegion(const DrawList& list, const SDL_Rect& region);
    // Where each item can leave pixels (output pixels; empty when it draws nothing), where it
    // surely leaves opaque ones, and which items later opaque ones hide entirely.
    void MeasureBounds(const DrawList& list);
    // Adds the output pixels an item surely covers with opaque ones to `_occluders` (none when
    // none are known).
    void AddOpaqueRects(const DrawItem& item, std::size_t index);
    // Draws every item over the background, then counts the frame.
    void DrawAll(const DrawList& list);
    void FinishFrame();
    void DrawImage(const DrawItem& item, const SDL_FRect& dst);
    void DrawWorldSprite(const DrawItem& item, const SDL_FRect& dst);
    void DrawRing(float arcOpen, const SDL_FRect& dst, engine::Color tint, float scale);
    void DrawTiles(const DrawItem& item, const std::string& sprite, const SDL_FRect& dst);
    void DrawPanel(SliceCache::Panel& panel, const SDL_Rect& place, SDL_Color tint);
    // Draws a tinted panel straight into the output's pixels; false when they cannot be
    // written directly (the caller draws through SDL).
    bool DrawPanelDirect(SliceCache::Panel& panel, const SDL_Rect& place, SDL_Color tint);
    // A blended fill leaves out the opaque parts of later items over it.
    void FillSolid(const SDL_FRect& dst, engine::Color tint);
    // Copies the sprite unscaled when a texture of exactly the size of `dst` is ready; false
    // when it is not (the caller scales the nearest step).
    bool DrawExact(const std::string& sprite, const SDL_FRect& dst, engine::Color tint);
    // Sets the tint and returns the texture of the sprite at the size `dst` needs.
    const SpriteCache::Entry* Texture(const std::string& sprite, const SDL_FRect& dst, engine::Color tint);
    // Limits drawing to the area, the item's scroll viewport, `part` and `within`; false when
    // nothing of them is left.
    bool Clip(const SDL_FRect* part, const SDL_Rect* within = nullptr);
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
    std::vector<const engine::Graphic*> _itemGraphics;
    // The opaque parts of every item, in drawing order, with the item each belongs to.
    std::vector<SDL_Rect> _occluders;
    std::vector<std::size_t> _occluderItems;
    // Hidden under opaque parts of later items: not drawn, and its changes change nothing.
    std::vector<char> _covered;
    // For each item, the opaque parts of later items over it (`_cuts` from `_cutStart[i]`, with
    // `_cutCount[i]` of them): a shade behind a window is filled only around the window's panels.
    std::vector<SDL_Rect> _cuts;
    std::vector<std::size_t> _cutStart;
    std::vector<std::size_t> _cutCount;
    // The item being drawn, and the opaque parts over it.
    std::size_t _itemIndex = 0;
    const SDL_Rect* _itemCuts = nullptr;
    std::size_t _itemCutCount = 0;
    std::vector<SDL_Rect> _pieces;
    // How each item was last drawn: the texture it came from, and whether it was scaled (a
    // scaled picture cut by a region's edge is sampled a little differently there). A picture
    // whose texture changed while it was drawn only in part (a panel put together, a picture
    // made at its exact size) is redrawn whole in the next frame; a region that cuts a scaled
    // one takes all of it.
    struct Look {
        std::uintptr_t texture = 0;
        bool scaled = false;
        // Drawn scaled while its picture at its exact size was not made yet: which one.
        std::string exactSprite;
        int exactW = 0;
        int exactH = 0;
    };
    void SetLook(const void* texture, bool scaled) {
        _look.texture = reinterpret_cast<std::uintptr_t>(texture);
        _look.scaled = scaled;
    }
    struct WantedExact {
        const std::string* sprite = nullptr;
        int w = 0;
        int h = 0;
    };
    WantedExact _wantedExact;
    // Keeps the textures of what the screen shows from the caches' clean-up, drawn or not.
    void KeepShown();
    // Grows the regions until none cuts through an item drawn scaled.
    void TakeWholeScaledItems(std::vector<SDL_Rect>& regions) const;
    std::unordered_map<const engine::Graphic*, Look> _looks;
    Look _look;
    bool _drawingInParts = false;
    std::vector<SDL_Rect> _repaint;
    // The scroll view's viewport of the item being drawn, if any.
    std::optional<SDL_FRect> _itemClip;
    DrawTimes _times;
};

}  // namespace Game::Desktop
