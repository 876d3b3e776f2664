/*
 * Builds nine-slice panels into single textures and keeps them with the copies made from them. Get
 * waits until a size is asked for in consecutive frames, then Bake draws the parts into a target
 * texture, reads it back and has Cut split it into opaque and soft rectangles. TintedCopy and
 * PremultipliedCopy add per-tint versions to a panel that Get returned. All of them stamp what
 * they use with the shared frame counter, and EndFrame, due once a frame, resets the budgets,
 * drops what has grown old and moves the counter on.
 */
#include "hosts/desktop/slice_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "hosts/desktop/image_painter.h"
#include "hosts/desktop/tinted_blend.h"

namespace Game::Desktop {
namespace {

// One budget for Bake and TintedCopy together, both counted in _madeThisFrame; premultiplied
// copies have their own.
constexpr int BakedPerFrame = 8;
constexpr int PremultipliedPerFrame = 4;
constexpr std::size_t PremultipliedPerPanel = 4;
// Larger panels would hold a lot of memory for one copy.
constexpr int MaxSide = 4096;

// Bands of rows kept apart at most: each is one plain copy and up to two blended ones.
constexpr std::size_t MaxBands = 8;

Uint8 Alpha(const std::vector<Uint32>& pixels, int w, int x, int y) {
    return static_cast<Uint8>(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] >> 24);
}

// Rows `y0` to `y1` whose pixels from `left` to `right` are all opaque.
struct Band {
    // y1 and right are exclusive. A joint of two runs that do not meet can have right below left,
    // which Opaque counts as no pixels.
    int y0, y1, left, right;
    long long Opaque() const { return static_cast<long long>(std::max(0, right - left)) * (y1 - y0); }
};

// The rows of the panel in bands of the same opaque run (the longest of each row), joined
// where joining gives up the fewest opaque pixels until few are left.
std::vector<Band> OpaqueBands(const std::vector<Uint32>& pixels, int w, int h) {
    std::vector<Band> bands;
    for (int y = 0; y < h; ++y) {
        // A row without an opaque pixel keeps the run 0 to 0, so neighbouring rows of that kind
        // share a band too.
        int bestLeft = 0, bestRight = 0;
        for (int x = 0; x < w;) {
            if (Alpha(pixels, w, x, y) != 0xFF) {
                ++x;
                continue;
            }
            int end = x;
            while (end < w && Alpha(pixels, w, end, y) == 0xFF) ++end;
            // Of equally long runs the leftmost stays. Opaque pixels outside the chosen run are
            // not lost: Cut puts them among the soft parts.
            if (end - x > bestRight - bestLeft) bestLeft = x, bestRight = end;
            x = end;
        }
        if (!bands.empty() && bands.back().left == bestLeft && bands.back().right == bestRight)
            bands.back().y1 = y + 1;
        else
            bands.push_back({y, y + 1, bestLeft, bestRight});
    }
    // Only neighbours are joined, so the bands still cover every row once, from top to bottom.
    while (bands.size() > MaxBands) {
        std::size_t best = 0;
        long long bestLoss = -1;
        for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
            const Band joint{bands[i].y0, bands[i + 1].y1, std::max(bands[i].left, bands[i + 1].left),
                             std::min(bands[i].right, bands[i + 1].right)};
            // One row opaque from 10 to 90 and the next from 8 to 92 hold 80 and 84 pixels; joined
            // they keep 10 to 90 over two rows, 160, for a loss of 4. The joint run lies inside
            // both, so a loss is at least 0 and -1 can mean that none is chosen yet.
            const long long loss = bands[i].Opaque() + bands[i + 1].Opaque() - joint.Opaque();
            if (bestLoss < 0 || loss < bestLoss) bestLoss = loss, best = i;
        }
        Band& a = bands[best];
        const Band& b = bands[best + 1];
        a = {a.y0, b.y1, std::max(a.left, b.left), std::min(a.right, b.right)};
        // Runs that do not meet become 0 to 0, which makes Cut treat the full width as one soft
        // part. With left 50 and right 30 its two side parts would overlap between 30 and 50, and
        // those pixels would be blended twice.
        if (a.right <= a.left) a.left = a.right = 0;
        bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
    return bands;
}

// The part of `rect` that is not wholly transparent; empty when all of it is.
SDL_Rect Visible(const std::vector<Uint32>& pixels, int w, const SDL_Rect& rect) {
    // The box starts inside out, so if no pixel widens it the test at the end yields an empty
    // rectangle.
    int x0 = rect.x + rect.w, y0 = rect.y + rect.h, x1 = rect.x, y1 = rect.y;
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        for (int x = rect.x; x < rect.x + rect.w; ++x)
            if (Alpha(pixels, w, x, y) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y + 1);
            }
    return x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{};
}

// Splits each band into its opaque run and what lies to either side. For a panel 100 wide with
// rows 0 to 2 opaque from 10 to 90, that is 80 x 2 opaque and two sides of 10 x 2, each trimmed to
// what shows. The rectangles do not overlap, so no pixel is drawn twice.
void Cut(SliceCache::Panel& panel, const std::vector<Uint32>& pixels, int w, int h) {
    for (const Band& band : OpaqueBands(pixels, w, h)) {
        const int rows = band.y1 - band.y0;
        if (band.right > band.left) panel.opaque.push_back({band.left, band.y0, band.right - band.left, rows});
        const SDL_Rect beside[] = {{0, band.y0, band.left, rows}, {band.right, band.y0, w - band.right, rows}};
        for (const SDL_Rect& part : beside) {
            if (part.w <= 0) continue;
            const SDL_Rect visible = Visible(pixels, w, part);
            if (visible.w > 0) panel.soft.push_back(visible);
        }
    }
}

}  // namespace

namespace {

// A Panel does not free its textures when it goes out of scope, so this has to run before an entry
// is erased. Premultiplied copies are plain memory and go with the panel.
void Destroy(SliceCache::Panel& panel) {
    for (const SliceCache::Tinted& tinted : panel.tinted) SDL_DestroyTexture(tinted.texture);
    SDL_DestroyTexture(panel.texture);
}

}  // namespace

SliceCache::~SliceCache() {
    for (auto& [key, baked] : _baked) Destroy(baked.panel);
}

// A 200 x 100 texture gives 200 * 4096 + 100 = 819300, a number no other size shares while both
// sides are from 1 to MaxSide. The source borders are not in the key, so they must follow from the
// sprite and its texture size.
SliceCache::Key SliceCache::KeyOf(const std::string& sprite, int textureW, int textureH, engine::SliceBorder target,
                                  int w, int h) {
    // The parts' texture size stands for the step of the art they were cut from.
    return {sprite, textureW * MaxSide + textureH, w, h, target.left, target.bottom, target.right, target.top};
}

// Leaves lastUsed alone, so looking a panel up here does not keep it from being dropped.
const SliceCache::Panel* SliceCache::Find(const std::string& sprite, int textureW, int textureH,
                                          engine::SliceBorder target, int w, int h) const {
    const auto found = _baked.find(KeyOf(sprite, textureW, textureH, target, w, h));
    return found != _baked.end() ? &found->second.panel : nullptr;
}

SliceCache::Panel* SliceCache::Get(const std::string& sprite, SDL_Texture& parts, int textureW, int textureH,
                                         engine::SliceBorder source, engine::SliceBorder target, int w, int h) {
    if (w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) return nullptr;
    const Key key = KeyOf(sprite, textureW, textureH, target, w, h);
    if (auto found = _baked.find(key); found != _baked.end()) {
        found->second.lastUsed = _frame;
        return &found->second.panel;
    }
    std::uint64_t& asked = _asked[key];
    // A key asked for in frame 7 and again in frame 8 is steady. The mark is renewed even when the
    // budget is spent, so a panel that has to wait is still steady in the next frame.
    const bool steady = asked + 1 == _frame;
    asked = _frame;
    if (!steady || _madeThisFrame >= BakedPerFrame) return nullptr;
    ++_madeThisFrame;
    const std::optional<Panel> panel = Bake(parts, textureW, textureH, source, target, w, h);
    // A failed bake has used its place in the budget but stores nothing, so a later frame can try
    // again.
    if (!panel) return nullptr;
    Baked& baked = _baked[key] = {*panel, _frame};
    // Map entries stay where they are when others come and go, so this pointer, like the one
    // returned, holds until EndFrame drops the entry.
    _byTexture[baked.panel.texture] = &baked;
    return &baked.panel;
}

// Stamps all copies of the panel, whichever of them is on the screen. A texture that is not a
// panel's own, such as a tinted copy, is ignored.
void SliceCache::Keep(const SDL_Texture* texture) {
    const auto found = _byTexture.find(texture);
    if (found == _byTexture.end()) return;
    found->second->lastUsed = _frame;
    for (Tinted& tinted : found->second->panel.tinted) tinted.lastUsed = _frame;
    for (Premultiplied& copy : found->second->panel.premultiplied) copy.lastUsed = _frame;
}

// The result points into the panel's vector, which a later call for the same panel may shift or
// reallocate, so it should be used before asking again. Alpha is part of the comparison: each step
// of a fade is another tint.
const SliceCache::Premultiplied* SliceCache::PremultipliedCopy(Panel& panel, SDL_Color tint) {
    const auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    for (Premultiplied& copy : panel.premultiplied)
        if (same(copy.tint, tint)) {
            copy.lastUsed = _frame;
            return &copy;
        }
    // Only what was asked in this frame or the last is remembered.
    std::erase_if(panel.askedTints, [&](const auto& asked) { return asked.second + 1 < _frame; });
    bool steady = false;
    bool noted = false;
    for (auto& [asked, frame] : panel.askedTints)
        if (same(asked, tint)) {
            // Tested before the mark is overwritten, since only the old value tells whether the
            // tint was also asked for in the previous frame.
            steady = steady || frame + 1 == _frame;
            frame = _frame;
            noted = true;
        }
    if (!noted) panel.askedTints.emplace_back(tint, _frame);
    // Made apart from the panels' budget, so the panels are put together in the frames they
    // always were.
    if (!steady || _premultipliedThisFrame >= PremultipliedPerFrame) return nullptr;
    ++_premultipliedThisFrame;
    // A panel shown in a few tints keeps a copy for each of the latest.
    if (panel.premultiplied.size() >= PremultipliedPerPanel)
        panel.premultiplied.erase(std::min_element(
            panel.premultiplied.begin(), panel.premultiplied.end(),
            [](const Premultiplied& a, const Premultiplied& b) { return a.lastUsed < b.lastUsed; }));
    int w = 0, h = 0;
    if (SDL_QueryTexture(panel.texture, nullptr, nullptr, &w, &h) != 0) return nullptr;
    // SDL reads pixels back from the current target, so the panel becomes the target for a moment.
    // The caller's target and clip are noted first, as this can happen in the middle of its
    // drawing.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(_renderer, &clip);
    if (SDL_SetRenderTarget(_renderer, panel.texture) != 0) return nullptr;
    SDL_RenderSetClipRect(_renderer, nullptr);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const bool read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(_renderer, previous);
    // Set after the target, so the clip lands on the caller's target and not on the panel.
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    if (!read) return nullptr;
    // Source and destination are the same buffer, so the result replaces the pixels just read.
    PremultiplyTinted(pixels.data(), pixels.size(), tint, pixels.data());
    panel.premultiplied.push_back({tint, w, std::move(pixels), _frame});
    return &panel.premultiplied.back();
}

// Unlike the other two makers this does not wait for a second frame: a new tint is made at once if
// the shared budget allows.
SDL_Texture* SliceCache::TintedCopy(Panel& panel, Uint32 rgb) {
    for (Tinted& tinted : panel.tinted)
        if (tinted.rgb == rgb) {
            tinted.lastUsed = _frame;
            return tinted.texture;
        }
    if (_madeThisFrame >= BakedPerFrame) return nullptr;
    ++_madeThisFrame;
    int w = 0, h = 0;
    if (SDL_QueryTexture(panel.texture, nullptr, nullptr, &w, &h) != 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (texture == nullptr) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(_renderer, &clip);
    if (SDL_SetRenderTarget(_renderer, texture) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    // The same tinted copy the frame would make of the opaque parts, made once.
    SDL_SetTextureColorMod(panel.texture, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb));
    // With full alpha and no blending the copy overwrites every pixel of the new texture, so it
    // needs no clearing. These settings stay on the panel's texture, so whoever draws it next has
    // to set its own.
    SDL_SetTextureAlphaMod(panel.texture, 255);
    SDL_SetTextureBlendMode(panel.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer, panel.texture, nullptr, nullptr);
    SDL_SetRenderTarget(_renderer, previous);
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    // Copied without blending, it suits only the panel's opaque rectangles.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    panel.tinted.push_back({rgb, texture, _frame});
    return texture;
}

std::optional<SliceCache::Panel> SliceCache::Bake(SDL_Texture& parts, int textureW, int textureH,
                                                  engine::SliceBorder source, engine::SliceBorder target, int w,
                                                  int h) {
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (texture == nullptr) return std::nullopt;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(_renderer, &clip);
    if (SDL_SetRenderTarget(_renderer, texture) != 0) {
        SDL_DestroyTexture(texture);
        return std::nullopt;
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    // A new target texture has undefined contents, and whatever the parts leave uncovered has to
    // be transparent. The renderer keeps this draw colour and blend mode afterwards.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // The parts are copied as they are, alpha and all; the tint goes on the whole panel later.
    Uint8 r, g, b, a;
    SDL_BlendMode blend;
    // The texture belongs to the caller, who may have a tint set on it, so its settings are saved
    // here and put back after the draw.
    SDL_GetTextureColorMod(&parts, &r, &g, &b);
    SDL_GetTextureAlphaMod(&parts, &a);
    SDL_GetTextureBlendMode(&parts, &blend);
    SDL_SetTextureColorMod(&parts, 255, 255, 255);
    SDL_SetTextureAlphaMod(&parts, 255);
    SDL_SetTextureBlendMode(&parts, SDL_BLENDMODE_NONE);
    ImagePainter::Sliced(*_renderer, parts, textureW, textureH, source, target,
                         {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)});
    SDL_SetTextureColorMod(&parts, r, g, b);
    SDL_SetTextureAlphaMod(&parts, a);
    SDL_SetTextureBlendMode(&parts, blend);
    // Where the panel lets nothing through, and where it shows anything at all.
    Panel panel{texture, {}, {}, {}, {}, {}};
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // This has to come before the target is put back, or it would read the caller's picture. If it
    // fails, the whole panel counts as soft, which draws the same but blends everything.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0)
        Cut(panel, pixels, w, h);
    else
        panel.soft.push_back({0, 0, w, h});
    SDL_SetRenderTarget(_renderer, previous);
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return panel;
}

void SliceCache::EndFrame(int keepFrames) {
    _madeThisFrame = 0;
    _premultipliedThisFrame = 0;
    // In frame 8 a mark from frame 6 goes, while those from 7 and 8 stay; the ones from 8 are what
    // Get compares with in frame 9.
    for (auto it = _asked.begin(); it != _asked.end();) it = it->second + 1 < _frame ? _asked.erase(it) : std::next(it);
    for (auto it = _baked.begin(); it != _baked.end();) {
        if (_frame - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
            // Removed before the texture is destroyed, because SDL may give a later texture the
            // same address and Keep would then reach an erased entry.
            _byTexture.erase(it->second.panel.texture);
            Destroy(it->second.panel);
            it = _baked.erase(it);
            continue;
        }
        auto& premultiplied = it->second.panel.premultiplied;
        // Copies age on their own, so a panel in constant use still sheds the tints it is no
        // longer drawn with.
        std::erase_if(premultiplied, [&](const Premultiplied& copy) {
            return _frame - copy.lastUsed > static_cast<std::uint64_t>(keepFrames);
        });
        auto& tinted = it->second.panel.tinted;
        for (auto t = tinted.begin(); t != tinted.end();) {
            if (_frame - t->lastUsed > static_cast<std::uint64_t>(keepFrames)) {
                SDL_DestroyTexture(t->texture);
                t = tinted.erase(t);
            } else {
                ++t;
            }
        }
        ++it;
    }
    // Moved on last, so during the checks above anything used in this frame has age 0.
    ++_frame;
}

}  // namespace Game::Desktop
