/*
 * Paints a list of widget items with an SDL renderer, whole or only where it changed. For either,
 * MeasureBounds first works out each item's pixels and which opaque parts of later items lie over
 * them; the damage tracker compares that with the frame before, and DrawRegion paints the items of
 * each region in list order. What an item was drawn from is kept in _looks, so that a change of
 * texture, or a better-sized picture arriving later, leads to a repaint. _area must be set before
 * anything is measured, and the bounds and cuts must belong to the list being drawn.
 */
#include "hosts/desktop/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/image.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "hosts/desktop/image_painter.h"
#include "hosts/desktop/rect_cuts.h"
#include "hosts/desktop/tinted_blend.h"

namespace Game::Desktop {
namespace {

// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(engine::Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// The widest rectangle of the art's aspect inside `dst`, centred.
SDL_FRect FitAspect(const SDL_FRect& dst, int w, int h) {
    // Without a usable size there is no aspect to keep, and the divisions below would fail.
    if (w <= 0 || h <= 0 || dst.w <= 0.0f || dst.h <= 0.0f) return dst;
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    SDL_FRect fitted = dst;
    // Square art in a 200x100 place: 2 is more than 1, so the width becomes 100 and x moves right
    // by 50.
    if (dst.w / dst.h > aspect) {
        fitted.w = dst.h * aspect;
        fitted.x = dst.x + (dst.w - fitted.w) / 2.0f;
    } else {
        fitted.h = dst.w / aspect;
        fitted.y = dst.y + (dst.h - fitted.h) / 2.0f;
    }
    return fitted;
}

// The whole pixels a rectangle touches.
SDL_Rect Cover(const SDL_FRect& r) {
    // The size comes from the rounded edges, not the rounded width: x 1.7 and width 2.5 touch
    // pixels 1 to 4, four of them, where rounding 2.5 up would give three.
    const int x0 = static_cast<int>(std::floor(r.x));
    const int y0 = static_cast<int>(std::floor(r.y));
    return {x0, y0, static_cast<int>(std::ceil(r.x + r.w)) - x0, static_cast<int>(std::ceil(r.y + r.h)) - y0};
}

// The whole pixels a rectangle surely fills, a pixel in from each edge (however a renderer
// rounds the edges).
SDL_Rect Inside(const SDL_FRect& r) {
    // For x 1.2 and width 10 this gives pixels 3 to 9, seven in all. Too small a result merely
    // leaves something hidden to be drawn; too large a one would hide what should show.
    const int x0 = static_cast<int>(std::ceil(r.x)) + 1;
    const int y0 = static_cast<int>(std::ceil(r.y)) + 1;
    const int x1 = static_cast<int>(std::floor(r.x + r.w)) - 1;
    const int y1 = static_cast<int>(std::floor(r.y + r.h)) - 1;
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Whether an image is a nine-slice panel, as DrawImage draws it.
bool IsSliced(const engine::Image& image) {
    // DrawImage makes the same test for its `sliced`. The two must agree, or AddOpaqueRects would
    // claim panel parts that are not drawn.
    const engine::SliceBorder border = image.Border();
    return border.left + border.right + border.top + border.bottom > 0.0f &&
           (image.Type() == engine::ImageType::Sliced ||
            (image.Type() == engine::ImageType::Filled && image.GetFillMethod() != engine::FillMethod::Radial360));
}

// The whole-pixel place a panel is drawn at: its parts meet on whole pixels.
SDL_Rect PanelPlace(const SDL_FRect& dst) {
    // Both edges are rounded, not the width, so panels that share an edge meet without a gap: x
    // 10.4 and width 20.3 run from 10 to 31, 21 pixels.
    const float x0 = std::round(dst.x);
    const float y0 = std::round(dst.y);
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::round(dst.x + dst.w) - x0),
            static_cast<int>(std::round(dst.y + dst.h) - y0)};
}

using Clock = std::chrono::steady_clock;

}  // namespace

SDL_FRect Renderer::ScreenToSdl(const engine::Rect& rect) const {
    // Widgets give y up from the area's lower edge; SDL counts down from the top.
    return {static_cast<float>(_area.x) + rect.x, static_cast<float>(_area.y + _area.h) - (rect.y + rect.height),
            rect.width, rect.height};
}

// Sets SDL's clip to the region being painted, narrowed by `within`, `part` and the item's
// viewport where given. False means nothing is left; SDL's clip is then unchanged, so the caller
// must not draw.
bool Renderer::Clip(const SDL_FRect* part, const SDL_Rect* within) {
    SDL_Rect clip = _limit;
    if (within != nullptr && !SDL_IntersectRect(&clip, within, &clip)) return false;
    const SDL_FRect* viewport = _itemClip ? &*_itemClip : nullptr;
    for (const SDL_FRect* limit : {part, viewport}) {
        if (limit == nullptr) continue;
        const SDL_Rect inner = Cover(*limit);
        SDL_Rect both;
        // SDL takes an empty clip rectangle for "no clipping"; the caller skips the drawing.
        if (!SDL_IntersectRect(&clip, &inner, &both) || both.w <= 0 || both.h <= 0) return false;
        clip = both;
    }
    SDL_RenderSetClipRect(_renderer, &clip);
    return true;
}

// Records the pixels this item surely paints opaque, for hiding and cutting what lies behind.
// Wherever that is in doubt it records nothing: a missing entry costs some drawing, a wrong one
// leaves a hole in the picture.
void Renderer::AddOpaqueRects(const DrawItem& item, std::size_t index) {
    if (item.kind != DrawItem::Kind::Image || Channel(item.color.a) != 255) return;
    const auto* image = static_cast<const engine::Image*>(item.graphic);
    // An image carrying the ring's parameter may be drawn as an arc, which leaves most of its
    // rectangle open.
    if (image->GetMaterial().GetFloat(RingArcParameter)) return;
    const bool filled = image->Type() == engine::ImageType::Filled;
    // A part-filled picture shows only part of its rectangle.
    if (filled && image->FillAmount() < 1.0f) return;
    const SDL_FRect dst = ScreenToSdl(item.rect);
    SDL_Rect limit{_area.x, _area.y, _area.w, _area.h};
    if (item.clip) {
        // The viewport is shrunk here, while Clip widens it to whole pixels: a pixel on its edge
        // is not counted as surely painted.
        const SDL_Rect viewport = Inside(ScreenToSdl(*item.clip));
        if (!SDL_IntersectRect(&limit, &viewport, &limit)) return;
    }
    const auto add = [&](const SDL_Rect& rect) {
        SDL_Rect opaque;
        if (Empty(rect) || !SDL_IntersectRect(&rect, &limit, &opaque)) return;
        // The two lists run in step, and since items are visited in drawing order the indices
        // rise; MeasureBounds counts on that.
        _occluders.push_back(opaque);
        _occluderItems.push_back(index);
    };
    if (image->Sprite().empty() || (!(filled && image->GetFillMethod() == engine::FillMethod::Radial360) &&
                                    _sprites->IsSolidWhite(image->Sprite()))) {
        add(Inside(dst));
    } else if (IsSliced(*image)) {
        const SpriteCache::Entry* entry = _sprites->Get(image->Sprite(), item.scale);
        if (entry == nullptr) return;
        const engine::SliceBorder border = image->Border();
        // The border is given as left, bottom, right, top, scaled to screen pixels: 8 at scale 1.5
        // is 12. It must equal the target DrawImage passes to Get, or another panel would be
        // looked for.
        const engine::SliceBorder target{border.left * item.scale, border.bottom * item.scale,
                                         border.right * item.scale, border.top * item.scale};
        const SDL_Rect place = PanelPlace(dst);
        const SliceCache::Panel* panel = _slices.Find(image->Sprite(), entry->w, entry->h, target, place.w, place.h);
        // With no panel to look at, nothing is claimed and the items behind are drawn in full.
        if (panel == nullptr) return;
        // A panel's parts are relative to its own corner, so they are moved to where it is placed.
        for (const SDL_Rect& part : panel->opaque) add({place.x + part.x, place.y + part.y, part.w, part.h});
    }
}

// Goes over the items twice: first for each one's visible pixels and opaque parts, then to set
// each against the opaque parts of later items. An item left out on the first pass keeps empty
// bounds and is skipped from then on.
void Renderer::MeasureBounds(const DrawList& list) {
    const SDL_Rect area{_area.x, _area.y, _area.w, _area.h};
    const std::size_t count = list.Items().size();
    _bounds.assign(count, SDL_Rect{});
    _itemGraphics.resize(count);
    // The graphics are noted by index so that KeepShown and TakeWholeScaledItems can find an
    // item's look without the list.
    for (std::size_t i = 0; i < count; ++i) _itemGraphics[i] = list.Items()[i].graphic;
    // Looks of items gone are dropped now and then.
    if (_looks.size() > 2 * count + 64) {
        // With 100 items this happens once the map holds more than 264 looks, so not on each
        // frame.
        std::unordered_map<const engine::Graphic*, Look> kept;
        for (const engine::Graphic* graphic : _itemGraphics)
            if (const auto found = _looks.find(graphic); found != _looks.end()) kept.insert(*found);
        _looks = std::move(kept);
    }
    _covered.assign(count, 0);
    _cutStart.assign(count, 0);
    _cutCount.assign(count, 0);
    _occluders.clear();
    _occluderItems.clear();
    _cuts.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const DrawItem& item = list.Items()[i];
        SDL_FRect dst = ScreenToSdl(item.rect);
        if (dst.w <= 0.0f || dst.h <= 0.0f) continue;
        if (item.kind == DrawItem::Kind::Text) {
            // Text is bounded by where the text cache places it, which need not be the widget's
            // rectangle.
            dst = _texts->Place(*static_cast<const engine::Text*>(item.graphic), dst, item.color, item.scale);
            if (dst.w <= 0.0f || dst.h <= 0.0f) continue;
        }
        // A pixel of margin: smooth scaling and whole-pixel rounding may touch the next pixel.
        SDL_Rect bounds = Cover(dst);
        bounds = {bounds.x - 1, bounds.y - 1, bounds.w + 2, bounds.h + 2};
        if (item.clip) {
            const SDL_Rect viewport = Cover(ScreenToSdl(*item.clip));
            if (!SDL_IntersectRect(&bounds, &viewport, &bounds)) continue;
        }
        if (!SDL_IntersectRect(&bounds, &area, &bounds)) continue;
        _bounds[i] = bounds;
        // Only an item that shows somewhere gets this far, so one scrolled out of view hides
        // nothing.
        AddOpaqueRects(item, i);
    }
    // Each item against the opaque parts drawn after it (a window's panels are few): hidden when
    // together they leave nothing of it.
    std::size_t later = 0;
    // `later` only moves forward, as the indices rise with i. With opaque parts from items 2, 2
    // and 5, item 2 starts at the third, so an item is not cut by its own parts.
    for (std::size_t i = 0; i < count; ++i) {
        while (later < _occluderItems.size() && _occluderItems[later] <= i) ++later;
        if (Empty(_bounds[i])) continue;
        // An offset rather than a pointer, because _cuts still grows and may move in memory.
        _cutStart[i] = _cuts.size();
        for (std::size_t o = later; o < _occluders.size(); ++o)
            if (SDL_HasIntersection(&_occluders[o], &_bounds[i])) _cuts.push_back(_occluders[o]);
        _cutCount[i] = _cuts.size() - _cutStart[i];
        if (_cutCount[i] == 0) continue;
        // If CutAway gives up at its limit some pieces remain, so the item counts as visible and
        // is drawn.
        CutAway(_bounds[i], _cuts.data() + _cutStart[i], _cutCount[i], _pieces);
        _covered[i] = _pieces.empty() ? 1 : 0;
    }
}

// Paints the whole frame whatever changed. The tracker is still updated, its answer unused, so
// that a later DrawChanges compares with this frame.
void Renderer::Draw(const DrawList& list, const PixelRect& area, int outputW, int outputH) {
    _area = area;
    _outputW = outputW;
    _outputH = outputH;
    MeasureBounds(list);
    _damage.Update(list.Items(), _bounds, {area.x, area.y, area.w, area.h}, _covered);
    DrawAll(list);
}

void Renderer::DrawAll(const DrawList& list) {
    const SDL_Color back = ToSdl(_background);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    // The background goes over the whole output, letterbox bars included, at full alpha and
    // without blending, so nothing of an earlier frame shows through.
    SDL_SetRenderDrawColor(_renderer, back.r, back.g, back.b, 255);
    const SDL_Rect whole{0, 0, _outputW, _outputH};
    SDL_RenderFillRect(_renderer, &whole);
    _drawingInParts = false;
    // A full repaint settles whatever was waiting to be repainted, and with _drawingInParts off
    // DrawRegion adds no more.
    _repaint.clear();
    DrawRegion(list, {_area.x, _area.y, _area.w, _area.h});
    FinishFrame();
}

// Tells the sprite and slice caches which textures are still on show, since an item that did not
// change is not drawn this frame and would not ask for its own. It may also add to _repaint, so
// DrawChanges calls it before reading that list.
void Renderer::KeepShown() {
    for (std::size_t i = 0; i < _bounds.size(); ++i) {
        if (_covered[i] || Empty(_bounds[i])) continue;
        const auto look = _looks.find(_itemGraphics[i]);
        if (look == _looks.end()) continue;
        // The look does not say which cache its texture came from, so both are told.
        const auto* texture = reinterpret_cast<const SDL_Texture*>(look->second.texture);
        _sprites->Keep(texture);
        _slices.Keep(texture);
        // Its picture at its exact size is made now: drawn with it, it looks as drawn whole.
        if (!look->second.exactSprite.empty() &&
            _sprites->HasExact(look->second.exactSprite, look->second.exactW, look->second.exactH))
            _repaint.push_back(_bounds[i]);
    }
}

// Widens the regions until each stretched picture they touch lies wholly inside, so that it is
// repainted in one go and not in part. Widening may reach another such picture, hence the repeated
// rounds.
void Renderer::TakeWholeScaledItems(std::vector<SDL_Rect>& regions) const {
    const std::size_t count = _bounds.size();
    for (bool grown = true; grown;) {
        grown = false;
        for (SDL_Rect& region : regions)
            for (std::size_t i = 0; i < count; ++i) {
                const SDL_Rect& bounds = _bounds[i];
                if (_covered[i] || Empty(bounds) || !SDL_HasIntersection(&bounds, &region)) continue;
                // A region {0,0,10,10} touching an item {5,5,20,20} becomes {0,0,25,25}.
                SDL_Rect joint;
                SDL_UnionRect(&region, &bounds, &joint);
                // The item is already inside; without this test `grown` would be set each round
                // and the loop would not end.
                if (SDL_RectEquals(&joint, &region)) continue;
                const auto look = _looks.find(_itemGraphics[i]);
                // Pictures copied pixel for pixel can be repainted in part, so they do not widen
                // the region.
                if (look == _looks.end() || !look->second.scaled) continue;
                region = joint;
                grown = true;
            }
        // Widened regions may overlap, so they are joined before the next round.
        if (grown) regions = MergeRegions(std::move(regions));
    }
}

// Repaints what differs from the last frame and says whether anything was drawn, so false means
// the output is as it was.
bool Renderer::DrawChanges(const DrawList& list, const PixelRect& area, int outputW, int outputH, Output output) {
    // Must compare before the members below are overwritten. After a move or resize the old
    // picture is no use, so the tracker is made to forget it.
    if (!(area == _area) || outputW != _outputW || outputH != _outputH) _damage.Reset();
    _area = area;
    _outputW = outputW;
    _outputH = outputH;
    MeasureBounds(list);
    const DamageTracker::Damage damage =
        _damage.Update(list.Items(), _bounds, {area.x, area.y, area.w, area.h}, _covered);
    if (damage.full) {
        DrawAll(list);
        return true;
    }
    std::vector<SDL_Rect> regions = damage.regions;
    KeepShown();
    if (!_repaint.empty()) {
        // Besides what KeepShown found, this holds items whose look changed while the last frame
        // was drawn in parts.
        regions.insert(regions.end(), _repaint.begin(), _repaint.end());
        _repaint.clear();
        regions = MergeRegions(std::move(regions));
    }
    // Comes after the repaints are joined in, since those regions may touch stretched pictures
    // too.
    TakeWholeScaledItems(regions);
    if (regions.empty()) {
        // Nothing drawn, but the caches still count the frame.
        FinishFrame();
        // FinishFrame counted a frame, but this one drew nothing, so the count is taken back.
        --_times.frames;
        return false;
    }
    // Where the output does not keep its pixels, one change means drawing everything. The test
    // stands after the empty one, so an unchanged frame is still skipped.
    if (output == Output::LosesPixels) {
        DrawAll(list);
        return true;
    }
    const SDL_Color back = ToSdl(_background);
    _drawingInParts = true;
    for (const SDL_Rect& region : regions) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, back.r, back.g, back.b, 255);
        // The region is wiped first: a translucent item drawn over its own earlier pixels would
        // come out too strong.
        SDL_RenderFillRect(_renderer, &region);
        DrawRegion(list, region);
    }
    FinishFrame();
    return true;
}

// Paints, in list order, the items that show in one region. It sets _limit, which Clip starts
// from, and the members describing the current item, which the drawing methods read.
void Renderer::DrawRegion(const DrawList& list, const SDL_Rect& region) {
    const SDL_Rect area{_area.x, _area.y, _area.w, _area.h};
    if (!SDL_IntersectRect(&area, &region, &_limit)) return;
    for (std::size_t i = 0; i < list.Items().size(); ++i) {
        const DrawItem& item = list.Items()[i];
        // What a later opaque part hides entirely is not drawn at all.
        if (_covered[i] || !SDL_HasIntersection(&_bounds[i], &_limit)) continue;
        _itemIndex = i;
        // Points into _cuts, which must not change until the list has been drawn.
        _itemCuts = _cuts.data() + _cutStart[i];
        _itemCutCount = _cutCount[i];
        const SDL_FRect dst = ScreenToSdl(item.rect);
        if (item.clip)
            _itemClip = ScreenToSdl(*item.clip);
        else
            _itemClip.reset();
        if (!Clip(nullptr)) continue;
        const auto started = Clock::now();
        // Cleared for each item; the drawing methods fill them in, so what is left afterwards
        // belongs to this item.
        _look = {};
        _wantedExact = {};
        switch (item.kind) {
            case DrawItem::Kind::WorldSprite:
                DrawWorldSprite(item, dst);
                _times.images += Clock::now() - started;
                break;
            case DrawItem::Kind::Image:
                DrawImage(item, dst);
                _times.images += Clock::now() - started;
                break;
            case DrawItem::Kind::Text:
                _texts->Draw(*static_cast<const engine::Text*>(item.graphic), dst, item.color, item.scale);
                _times.texts += Clock::now() - started;
                break;
        }
        // An item drawn from no texture, or clipped away whole, tells nothing new.
        if (_look.texture == 0) continue;
        // The name is copied because _wantedExact only points to it. KeepShown later asks whether
        // a picture of this size has been made.
        if (_look.scaled && _wantedExact.sprite != nullptr) {
            _look.exactSprite = *_wantedExact.sprite;
            _look.exactW = _wantedExact.w;
            _look.exactH = _wantedExact.h;
        }
        const auto [seen, first] = _looks.try_emplace(item.graphic, _look);
        if (!first && (seen->second.texture != _look.texture || seen->second.scaled != _look.scaled)) {
            // The part of the item outside this region still shows the old look, so its whole
            // bounds are queued for the next frame. In a full repaint there is no such part.
            if (_drawingInParts) _repaint.push_back(_bounds[i]);
        }
        // Stored only after the comparison above, which needs the earlier look.
        if (!first) seen->second = std::move(_look);
    }
    _itemClip.reset();
    // Leaves no cuts of the last item behind for a later fill.
    _itemCutCount = 0;
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// Runs once per frame however many regions were painted, so that the caches count frames and not
// regions.
void Renderer::FinishFrame() {
    _sprites->EndFrame();
    _texts->EndFrame();
    _rings.EndFrame();
    _slices.EndFrame();
    ++_times.frames;
}

// Gives the sprite's texture at a fitting size, with tint and blend mode set. Those settings stay
// on the shared texture, so the caller must draw before the same art is asked for with another
// tint.
const SpriteCache::Entry* Renderer::Texture(const std::string& sprite, const SDL_FRect& dst, engine::Color tint) {
    const auto native = _sprites->NativeSize(sprite);
    if (!native) return nullptr;
    // The larger ratio is taken, so that neither side has to be enlarged: art of 100x50 shown at
    // 200x75 gives 2 and 1.5, so 2.
    const float scale = std::max(dst.w / static_cast<float>(native->w), dst.h / static_cast<float>(native->h));
    const SpriteCache::Entry* entry = _sprites->Get(sprite, scale);
    if (entry == nullptr) return nullptr;
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry->texture, c.a);
    // Opaque art at full opacity is copied, not blended: the same pixels, a fraction of the work.
    SDL_SetTextureBlendMode(entry->texture, entry->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return entry;
}

// Draws the sprite from a copy made at just this size. False means nothing was drawn, and the
// caller falls back on stretching.
bool Renderer::DrawExact(const std::string& sprite, const SDL_FRect& dst, engine::Color tint) {
    const int w = static_cast<int>(std::lround(dst.w));
    const int h = static_cast<int>(std::lround(dst.h));
    const SpriteCache::Entry* entry = _sprites->Exact(sprite, w, h);
    // Not made yet: once it is (maybe for another item of the same size), this one is redrawn.
    if (entry == nullptr) _wantedExact = {&sprite, w, h};
    // Art of another aspect comes smaller than asked and would need stretching after all.
    if (entry == nullptr || entry->w != w || entry->h != h) return false;
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry->texture, c.a);
    SDL_SetTextureBlendMode(entry->texture, entry->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The corner is rounded and the size is the texture's own, so one texture pixel lands on one
    // screen pixel.
    const SDL_FRect place{std::round(dst.x), std::round(dst.y), static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(_renderer, entry->texture, nullptr, &place);
    SetLook(entry->texture, false);
    return true;
}

// Fills a rectangle with one colour. A translucent fill is kept out of what later opaque parts
// cover: a shade of 800x600 behind an opaque 400x300 window blends 360000 pixels instead of
// 480000.
void Renderer::FillSolid(const SDL_FRect& dst, engine::Color tint) {
    const SDL_Color c = ToSdl(tint);
    SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    // The whole pixels the software renderer fills for `dst` (it cuts the corner and the size
    // to whole pixels); the parts around the hole fill exactly those, each pixel once.
    const SDL_Rect whole{static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
                         std::max(static_cast<int>(dst.h), 1)};
    // An opaque fill reads no pixels back, so it is not split up for the cuts.
    if (c.a == 255 || _itemCutCount == 0) {
        SDL_RenderFillRectF(_renderer, &dst);
        return;
    }
    CutAway(whole, _itemCuts, _itemCutCount, _pieces);
    for (const SDL_Rect& piece : _pieces) SDL_RenderFillRect(_renderer, &piece);
}

// Blends the panel straight into the output's pixels. False means that is not possible here and
// nothing was drawn; true means the panel is dealt with, even when the clip leaves none of it.
bool Renderer::DrawPanelDirect(SliceCache::Panel& panel, const SDL_Rect& place, SDL_Color tint) {
    SDL_Surface* output = DirectOutput(*_renderer);
    if (output == nullptr) return false;
    const SliceCache::Premultiplied* source = _slices.PremultipliedCopy(panel, tint);
    if (source == nullptr) return false;
    SDL_Rect clip{0, 0, output->w, output->h};
    // Writing to the surface goes past SDL's own clipping, so its clip rectangle is applied by
    // hand.
    if (SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE) {
        SDL_Rect set{};
        SDL_RenderGetClipRect(_renderer, &set);
        if (!SDL_IntersectRect(&clip, &set, &clip)) return true;
    }
    const auto draw = [&](const SDL_Rect& part, bool opaque) {
        const SDL_Rect to{place.x + part.x, place.y + part.y, part.w, part.h};
        SDL_Rect shown;
        if (!SDL_IntersectRect(&to, &clip, &shown)) return;
        for (int y = shown.y; y < shown.y + shown.h; ++y) {
            // The pitch is in bytes, so the row is found on a byte pointer before the cast;
            // shown.x then counts pixels.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(output->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * output->pitch) +
                        shown.x;
            // The source starts at the panel's corner: with the panel at {100,50} and 200 wide,
            // screen pixel {130,60} is 10 * 200 + 30 = 2030.
            const std::uint32_t* from = source->pixels.data() +
                                        static_cast<std::size_t>(y - place.y) * static_cast<std::size_t>(source->w) +
                                        static_cast<std::size_t>(shown.x - place.x);
            // An opaque pixel at full alpha is its tinted colour, and lets nothing through.
            if (opaque)
                std::copy_n(from, shown.w, row);
            else
                BlendPremultiplied(row, from, static_cast<std::size_t>(shown.w));
        }
    };
    // A tint below full alpha makes the opaque parts translucent as well, so they are then
    // blended.
    for (const SDL_Rect& part : panel.opaque) draw(part, tint.a == 255);
    for (const SDL_Rect& part : panel.soft) draw(part, false);
    return true;
}

void Renderer::DrawPanel(SliceCache::Panel& panel, const SDL_Rect& place, SDL_Color tint) {
    // A tinted panel over the software renderer's own pixels is blended there, with SDL's steps
    // and rounding but most of them done once (an untinted one SDL blends its own faster way).
    const bool tinted = tint.a != 255 || (tint.r & tint.g & tint.b) != 255;
    if (tinted && DrawPanelDirect(panel, place, tint)) return;
    const auto copy = [&](SDL_Texture* texture, const SDL_Rect& part) {
        const SDL_Rect to{place.x + part.x, place.y + part.y, part.w, part.h};
        SDL_RenderCopy(_renderer, texture, &part, &to);
    };
    SDL_SetTextureColorMod(panel.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(panel.texture, tint.a);
    SDL_SetTextureBlendMode(panel.texture, SDL_BLENDMODE_BLEND);
    // Through the panel, everything is blended (the parts that show nothing add nothing).
    if (tint.a != 255) {
        for (const SDL_Rect& part : panel.opaque) copy(panel.texture, part);
        for (const SDL_Rect& part : panel.soft) copy(panel.texture, part);
        return;
    }
    // The soft parts go first, while the panel's texture is still set to blend; below, the same
    // texture may be switched to plain copying.
    for (const SDL_Rect& part : panel.soft) copy(panel.texture, part);
    // A blend at full alpha writes the tinted source itself: the opaque parts are copied, from
    // the copy with the tint in when there is one (or can be made) and tinted as copied if not.
    const Uint32 rgb = (static_cast<Uint32>(tint.r) << 16) | (static_cast<Uint32>(tint.g) << 8) | tint.b;
    SDL_Texture* opaque = rgb == 0xFFFFFFu ? panel.texture : _slices.TintedCopy(panel, rgb);
    // The colour set on the panel's texture above still applies, so this fallback shows the same
    // tint.
    if (opaque == nullptr) opaque = panel.texture;
    SDL_SetTextureBlendMode(opaque, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& part : panel.opaque) copy(opaque, part);
}

// Covers `dst` with repeats of one sprite, drawing only the tiles that reach the visible pieces.
void Renderer::DrawTiles(const DrawItem& item, const std::string& sprite, const SDL_FRect& dst) {
    const auto native = _sprites->NativeSize(sprite);
    if (!native) {
        ImagePainter::Placeholder(*_renderer, dst);
        return;
    }
    const float wanted = _tileUnits * item.scale;
    // With 4 units to a tile and a scale of 32 a tile is 128 pixels wide; art of 256x128 then
    // makes it 64 high.
    const SDL_FRect tileSize{0, 0, wanted, wanted * static_cast<float>(native->h) / static_cast<float>(native->w)};
    const SpriteCache::Entry* entry = Texture(sprite, tileSize, item.color);
    if (entry == nullptr) {
        ImagePainter::Placeholder(*_renderer, dst);
        return;
    }
    // Tiles as large as the texture, so each is a plain copy; only those the region shows
    // around the opaque parts of later items.
    SetLook(entry->texture, false);
    const float w = static_cast<float>(entry->w);
    const float h = static_cast<float>(entry->h);
    SDL_Rect shown;
    if (!SDL_IntersectRect(&_limit, &_bounds[_itemIndex], &shown)) return;
    CutAway(shown, _itemCuts, _itemCutCount, _pieces);
    for (const SDL_Rect& piece : _pieces) {
        if (!Clip(nullptr, &piece)) continue;
        const float left = std::max(dst.x, static_cast<float>(piece.x));
        const float top = std::max(dst.y, static_cast<float>(piece.y));
        const float right = std::min(dst.x + dst.w, static_cast<float>(piece.x + piece.w));
        const float bottom = std::min(dst.y + dst.h, static_cast<float>(piece.y + piece.h));
        // Tiles are counted from dst's corner, not the piece's, so the pattern runs on across
        // pieces and regions. With dst.x 10, w 64 and left 150, floor(140 / 64) is 2 and the first
        // tile starts at 138.
        const float startX = dst.x + std::floor((left - dst.x) / w) * w;
        const float startY = dst.y + std::floor((top - dst.y) / h) * h;
        // The start is rounded and the step is the texture's whole size, so each tile stays on
        // whole pixels.
        for (float y = std::round(startY); y < bottom; y += h)
            for (float x = std::round(startX); x < right; x += w) {
                const SDL_FRect tile{x, y, w, h};
                SDL_RenderCopyF(_renderer, entry->texture, nullptr, &tile);
            }
    }
    // Puts back the item's own clip in place of the last piece's.
    Clip(nullptr);
}

// Tries the special cases in turn, ring, tiled ground and plain white, and only then draws a
// picture: at its exact size if there is one, else stretched, else a placeholder.
void Renderer::DrawWorldSprite(const DrawItem& item, const SDL_FRect& dst) {
    const auto* sprite = static_cast<const engine::SpriteRenderer*>(item.graphic);
    const auto arc = sprite->GetMaterial().GetFloat(RingArcParameter);
    if (sprite->Sprite() == RingSprite && arc) {
        DrawRing(*arc, dst, item.color, item.scale);
        return;
    }
    if (!_tiled.empty() && sprite->Sprite() == _tiled) {
        DrawTiles(item, sprite->Sprite(), dst);
        return;
    }
    if (_sprites->IsSolidWhite(sprite->Sprite())) {
        FillSolid(dst, item.color);
        return;
    }
    // World sprites fill their size.
    if (!DrawExact(sprite->Sprite(), dst, item.color)) {
        if (const auto* entry = Texture(sprite->Sprite(), dst, item.color)) {
            ImagePainter::Simple(*_renderer, *entry->texture, dst);
            SetLook(entry->texture, true);
        } else {
            ImagePainter::Placeholder(*_renderer, dst);
        }
    }
    // A building whose picture carries the ring's parameter gets the ring drawn around it.
    if (arc) DrawRing(*arc, dst, engine::Color::White(), item.scale);
}

// Draws the ring with `arcOpen` degrees of it left out: 90 makes 0.75 of the circle the share
// given to Step. It sets no look, so a ring on its own leaves no entry in _looks.
void Renderer::DrawRing(float arcOpen, const SDL_FRect& dst, engine::Color tint, float) {
    const int step = RingArcCache::Step(1.0f - arcOpen / 360.0f);
    if (step <= 0) return;
    const auto native = _sprites->NativeSize(RingSprite);
    if (!native) return;
    // The arc is made at the exact size it shows, so drawing it is a plain copy.
    const SDL_FRect fitted = FitAspect(dst, native->w, native->h);
    const int w = static_cast<int>(std::lround(fitted.w));
    const int h = static_cast<int>(std::lround(fitted.h));
    SDL_Texture* arc = _rings.Get(RingSprite, w, h, step);
    if (arc == nullptr) return;
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(arc, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(arc, c.a);
    // The size matches the arc's texture and the corner is rounded, so nothing is resampled.
    const SDL_FRect place{std::round(fitted.x), std::round(fitted.y), static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(_renderer, arc, nullptr, &place);
}

// Sorts an image by how it is filled and cut: ring, plain colour, nine-slice panel, radial or
// linear fill, or simple picture. The order matters, as each early return takes a case the code
// below does not expect.
void Renderer::DrawImage(const DrawItem& item, const SDL_FRect& rect) {
    const auto* image = static_cast<const engine::Image*>(item.graphic);
    if (const auto arc = image->GetMaterial().GetFloat(RingArcParameter); arc && image->Sprite() == RingSprite) {
        DrawRing(*arc, rect, item.color, item.scale);
        return;
    }
    if (image->Sprite().empty()) {
        // A picture without art is a plain coloured rectangle (backgrounds, blocking panels).
        FillSolid(rect, item.color);
        return;
    }
    const engine::SliceBorder border = image->Border();
    const bool sliced = border.left + border.right + border.top + border.bottom > 0.0f &&
                        (image->Type() == engine::ImageType::Sliced ||
                         (image->Type() == engine::ImageType::Filled &&
                          image->GetFillMethod() != engine::FillMethod::Radial360));
    const auto native = _sprites->NativeSize(image->Sprite());
    if (!native) {
        ImagePainter::Placeholder(*_renderer, rect);
        return;
    }
    SDL_FRect dst = rect;
    // A panel is left at its full rectangle, since its middle is meant to stretch.
    if (image->PreserveAspect() && !sliced) dst = FitAspect(rect, native->w, native->h);
    const bool filled = image->Type() == engine::ImageType::Filled;
    if (filled && image->FillAmount() <= 0.0f) return;
    // A linear fill of 1 shows the whole picture, so it is drawn as an unfilled one, without the
    // extra clip.
    const bool linear = filled && image->GetFillMethod() != engine::FillMethod::Radial360 && image->FillAmount() < 1.0f;
    // A radial fill of a white square is not a rectangle, so it goes on to the radial painter.
    if (!(filled && image->GetFillMethod() == engine::FillMethod::Radial360) && _sprites->IsSolidWhite(image->Sprite())) {
        // A tinted white square (backgrounds, the shade behind a window) is a filled rectangle.
        SDL_FRect part = dst;
        if (linear)
            part = ImagePainter::LinearFillPart(dst, image->GetFillMethod(), image->GetFillOrigin(), image->FillAmount());
        FillSolid(part, item.color);
        return;
    }

    const SpriteCache::Entry* entry = nullptr;
    if (sliced) {
        // The border is in the art's own units; on screen it is as wide as the canvas scales it.
        const SDL_Color c = ToSdl(item.color);
        // The scale is the canvas's, not that of the rectangle's size: a wider panel stretches its
        // middle while its corners stay as they are.
        entry = _sprites->Get(image->Sprite(), item.scale);
        if (entry == nullptr) {
            ImagePainter::Placeholder(*_renderer, dst);
            return;
        }
        // Used if the panel has to be drawn from this texture directly; DrawPanel sets its own
        // tint.
        SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(entry->texture, c.a);
    } else if (!linear && !(filled && image->GetFillMethod() == engine::FillMethod::Radial360) &&
               DrawExact(image->Sprite(), dst, item.color)) {
        return;
    } else {
        entry = Texture(image->Sprite(), dst, item.color);
        if (entry == nullptr) {
            ImagePainter::Placeholder(*_renderer, dst);
            return;
        }
    }
    if (linear) {
        // The fill narrows the clip and not the picture, so a half-full bar shows half of its art,
        // not all of it squeezed.
        const SDL_FRect part = ImagePainter::LinearFillPart(dst, image->GetFillMethod(), image->GetFillOrigin(),
                                                            image->FillAmount());
        if (!Clip(&part)) return;
    }
    if (filled && image->GetFillMethod() == engine::FillMethod::Radial360) {
        SetLook(entry->texture, true);
        ImagePainter::Radial(*_renderer, *entry->texture, dst, image->GetFillOrigin(), image->FillClockwise(),
                             image->FillAmount(), ToSdl(item.color));
    } else if (sliced) {
        // The same border in two measures: 10 units are 20 texture pixels at an entry scale of 2,
        // and 15 screen pixels at an item scale of 1.5.
        const engine::SliceBorder source{border.left * entry->scale, border.bottom * entry->scale,
                                         border.right * entry->scale, border.top * entry->scale};
        const engine::SliceBorder target{border.left * item.scale, border.bottom * item.scale,
                                         border.right * item.scale, border.top * item.scale};
        // The parts meet on whole pixels, so the panel covers these.
        const SDL_Rect place = PanelPlace(dst);
        if (SliceCache::Panel* panel = _slices.Get(image->Sprite(), *entry->texture, entry->w, entry->h, source,
                                                         target, place.w, place.h)) {
            DrawPanel(*panel, place, ToSdl(item.color));
            // The panel is already at its shown size, so a region may repaint part of it; the
            // slices drawn one by one below are stretched and marked so.
            SetLook(panel->texture, false);
        } else {
            ImagePainter::Sliced(*_renderer, *entry->texture, entry->w, entry->h, source, target, dst);
            SetLook(entry->texture, true);
        }
    } else {
        ImagePainter::Simple(*_renderer, *entry->texture, dst);
        SetLook(entry->texture, true);
    }
    // Lifts the fill's clip again, back to the region and the item's viewport.
    if (linear) Clip(nullptr);
}

}  // namespace Game::Desktop
