/*
 * Turns sprites into textures at two kinds of size and keeps them while they are in use. Get
 * rounds the scale up to a step and makes the texture at once, so nearby scales share one; Exact
 * makes a given pixel size, but only for a size asked for in consecutive frames and a few per
 * frame. Both start from NativeSize, which loads a sprite once to learn its size and whether it is
 * solid white. EndFrame has to run once a frame, as the ages and the waiting in Exact count its
 * calls.
 */
#include "hosts/desktop/sprite_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace Game::Desktop {
namespace {

// Scale steps of 2^(1/4): at most 19 % larger than needed.
constexpr float StepsPerOctave = 4.0f;
// No side of a sprite texture beyond this; larger draws scale the texture up.
constexpr int MaxSide = 4096;
// Exact-size textures made in one frame at most: each is an SVG drawn anew.
constexpr int ExactPerFrame = 8;

// Every pixel opaque (and, with `white`, also white).
bool AllPixels(SDL_Surface* surface, bool white) {
    // One known format lets a single comparison test a pixel. If the conversion fails the answer
    // is false, so the sprite is merely treated as not opaque or not white.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return false;
    bool all = true;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h && all; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w && all; ++x) all = white ? row[x] == 0xFFFFFFFFu : (row[x] >> 24) == 0xFFu;
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return all;
}

}  // namespace

bool SpriteCache::IsSolidWhite(const std::string& sprite) {
    // Called for its side effect: the first look at a sprite is what fills _solidWhite.
    NativeSize(sprite);
    return _solidWhite.count(sprite) != 0;
}

SpriteCache::~SpriteCache() {
    for (auto& [key, cached] : _textures) SDL_DestroyTexture(cached.entry.texture);
    for (auto& [key, cached] : _exact) SDL_DestroyTexture(cached.entry.texture);
}

void SpriteCache::Missing(const std::string& sprite, const std::string& error) {
    if (_reported.insert(sprite).second) _log->Write("chainworks: sprite \"" + sprite + "\" cannot be drawn: " + error);
}

std::optional<ArtLoader::Size> SpriteCache::NativeSize(const std::string& sprite) {
    if (auto found = _native.find(sprite); found != _native.end()) return found->second;
    std::string error;
    std::optional<ArtLoader::Size> size;
    if (SDL_Surface* surface = _loader.Load(sprite, 0, 0, error)) {
        size = ArtLoader::Size{surface->w, surface->h};
        if (AllPixels(surface, true)) _solidWhite.insert(sprite);
        SDL_FreeSurface(surface);
    } else {
        Missing(sprite, error);
    }
    // A failure is stored as well, as an empty size, so a sprite that cannot be read is not loaded
    // again.
    _native.emplace(sprite, size);
    return size;
}

const SpriteCache::Entry* SpriteCache::Get(const std::string& sprite, float scale) {
    const auto native = NativeSize(sprite);
    if (!native) return nullptr;
    const int largest = std::max(native->w, native->h);
    const float maxScale = static_cast<float>(MaxSide) / static_cast<float>(largest);
    // The lower bound also keeps a zero or negative scale away from the logarithm.
    scale = std::clamp(scale, 1.0f / 64.0f, maxScale);
    // Scale 1.5 gives 2.34, rounded up to step 3, which is 2^0.75 or about 1.68. The small
    // subtraction keeps an exact step in place: scale 2 gives 4, and a rounding error just above
    // it would otherwise lead to step 5.
    const int step = static_cast<int>(std::ceil(std::log2(scale) * StepsPerOctave - 1e-3f));
    const auto key = std::make_pair(sprite, step);
    if (auto found = _textures.find(key); found != _textures.end()) {
        found->second.lastUsed = _frame;
        return &found->second.entry;
    }
    // Rounding up can pass the limit again: a side of 1000 allows 4.096, its step 9 means about
    // 4.76, and the minimum brings it back to 4096 pixels.
    const float stepScale = std::min(std::exp2(static_cast<float>(step) / StepsPerOctave), maxScale);
    const int w = std::max(1, static_cast<int>(std::lround(native->w * stepScale)));
    const int h = std::max(1, static_cast<int>(std::lround(native->h * stepScale)));
    std::string error;
    SDL_Surface* surface = _loader.Load(sprite, w, h, error);
    if (surface == nullptr) {
        Missing(sprite, error);
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    const int tw = surface->w;
    const int th = surface->h;
    const bool opaque = AllPixels(surface, false);
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        Missing(sprite, std::string("no texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Cached& cached = _textures[key];
    // The scale comes from the width the loader really delivered, which may differ from the one
    // asked for.
    cached.entry = {texture, tw, th, static_cast<float>(tw) / static_cast<float>(native->w), opaque};
    cached.lastUsed = _frame;
    // Points into the map entry, which does not move when others are added, so Keep can stamp a
    // texture from either map.
    _uses[texture] = &cached.lastUsed;
    return &cached.entry;
}

const SpriteCache::Entry* SpriteCache::Exact(const std::string& sprite, int w, int h) {
    if (w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) return nullptr;
    const auto key = std::make_tuple(sprite, w, h);
    if (auto found = _exact.find(key); found != _exact.end()) {
        found->second.lastUsed = _frame;
        return &found->second.entry;
    }
    const auto native = NativeSize(sprite);
    if (!native) return nullptr;
    std::uint64_t& asked = _asked[key];
    // Asked for in frame 7 and again in 8 counts as steady, so a size that changes every frame, as
    // in a zoom, does not cost a load each time.
    const bool steady = asked + 1 == _frame;
    asked = _frame;
    if (!steady || _madeThisFrame >= ExactPerFrame) return nullptr;
    ++_madeThisFrame;
    std::string error;
    SDL_Surface* surface = _loader.Load(sprite, w, h, error);
    // Not reported, unlike in Get; the mark in _asked remains, so the next frame can try again.
    if (surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    const int tw = surface->w;
    const int th = surface->h;
    const bool opaque = AllPixels(surface, false);
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Cached& cached = _exact[key];
    cached.entry = {texture, tw, th, static_cast<float>(tw) / static_cast<float>(native->w), opaque};
    cached.lastUsed = _frame;
    _uses[texture] = &cached.lastUsed;
    return &cached.entry;
}

// Does not count as a use, so asking here does not keep the texture.
bool SpriteCache::HasExact(const std::string& sprite, int w, int h) const {
    return _exact.find(std::make_tuple(sprite, w, h)) != _exact.end();
}

void SpriteCache::Keep(const SDL_Texture* texture) {
    if (const auto found = _uses.find(texture); found != _uses.end()) *found->second = _frame;
}

void SpriteCache::EndFrame(int keepFrames) {
    _madeThisFrame = 0;
    for (auto it = _asked.begin(); it != _asked.end();) it = it->second + 1 < _frame ? _asked.erase(it) : std::next(it);
    for (auto it = _exact.begin(); it != _exact.end();) {
        if (_frame - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
            // Goes before the entry is erased, since the stored pointer leads into it.
            _uses.erase(it->second.entry.texture);
            SDL_DestroyTexture(it->second.entry.texture);
            it = _exact.erase(it);
        } else {
            ++it;
        }
    }
    // Exact textures are checked before this step and the scaled ones after it. With 600 frames to
    // keep, an exact texture last used in frame 10 goes at the end of frame 611, a scaled one at
    // the end of 610.
    ++_frame;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
            _uses.erase(it->second.entry.texture);
            SDL_DestroyTexture(it->second.entry.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Game::Desktop
