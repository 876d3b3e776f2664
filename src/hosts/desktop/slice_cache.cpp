#include "hosts/desktop/slice_cache.h"

#include <cmath>
#include <vector>

#include "hosts/desktop/image_painter.h"

namespace Game::Desktop {
namespace {

constexpr int BakedPerFrame = 8;
// Larger panels would hold a lot of memory for one copy.
constexpr int MaxSide = 4096;

// Every pixel of the rectangle of `pixels` (w wide, ARGB) has full alpha.
bool AllOpaque(const std::vector<Uint32>& pixels, int w, const SDL_Rect& rect) {
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        for (int x = rect.x; x < rect.x + rect.w; ++x)
            if ((pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] >> 24) != 0xFF)
                return false;
    return true;
}

}  // namespace

SliceCache::~SliceCache() {
    for (auto& [key, baked] : _baked) SDL_DestroyTexture(baked.panel.texture);
}

SliceCache::Key SliceCache::KeyOf(const std::string& sprite, int textureW, int textureH, engine::SliceBorder target,
                                  int w, int h) {
    // The parts' texture size stands for the step of the art they were cut from.
    return {sprite, textureW * MaxSide + textureH, w, h, target.left, target.bottom, target.right, target.top};
}

const SliceCache::Panel* SliceCache::Find(const std::string& sprite, int textureW, int textureH,
                                          engine::SliceBorder target, int w, int h) const {
    const auto found = _baked.find(KeyOf(sprite, textureW, textureH, target, w, h));
    return found != _baked.end() ? &found->second.panel : nullptr;
}

const SliceCache::Panel* SliceCache::Get(const std::string& sprite, SDL_Texture& parts, int textureW, int textureH,
                                         engine::SliceBorder source, engine::SliceBorder target, int w, int h) {
    if (w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) return nullptr;
    const Key key = KeyOf(sprite, textureW, textureH, target, w, h);
    if (auto found = _baked.find(key); found != _baked.end()) {
        found->second.lastUsed = _frame;
        return &found->second.panel;
    }
    std::uint64_t& asked = _asked[key];
    const bool steady = asked + 1 == _frame;
    asked = _frame;
    if (!steady || _madeThisFrame >= BakedPerFrame) return nullptr;
    ++_madeThisFrame;
    const std::optional<Panel> panel = Bake(parts, textureW, textureH, source, target, w, h);
    if (!panel) return nullptr;
    return &(_baked[key] = {*panel, _frame}).panel;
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
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    // The parts are copied as they are, alpha and all; the tint goes on the whole panel later.
    Uint8 r, g, b, a;
    SDL_BlendMode blend;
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
    // Where the panel lets nothing through: all of it, or the middle inside its borders.
    Panel panel{texture, {}};
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0) {
        const SDL_Rect whole{0, 0, w, h};
        const int left = static_cast<int>(std::ceil(target.left)) + 1;
        const int right = static_cast<int>(std::ceil(target.right)) + 1;
        const int top = static_cast<int>(std::ceil(target.top)) + 1;
        const int bottom = static_cast<int>(std::ceil(target.bottom)) + 1;
        const SDL_Rect middle{left, top, w - left - right, h - top - bottom};
        if (AllOpaque(pixels, w, whole))
            panel.opaque = whole;
        else if (middle.w > 0 && middle.h > 0 && AllOpaque(pixels, w, middle))
            panel.opaque = middle;
    }
    SDL_SetRenderTarget(_renderer, previous);
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return panel;
}

void SliceCache::EndFrame(int keepFrames) {
    _madeThisFrame = 0;
    for (auto it = _asked.begin(); it != _asked.end();) it = it->second + 1 < _frame ? _asked.erase(it) : std::next(it);
    for (auto it = _baked.begin(); it != _baked.end();) {
        if (_frame - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
            SDL_DestroyTexture(it->second.panel.texture);
            it = _baked.erase(it);
        } else {
            ++it;
        }
    }
    ++_frame;
}

}  // namespace Game::Desktop
