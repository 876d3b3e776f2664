/*
 * Serves clockwise pie slices of a sprite as ready textures, working at two levels. Get looks for
 * a finished arc first; failing that it takes the whole picture from PictureAt, which holds a step
 * number beside each pixel, and copies the pixels whose number is below the step asked for.
 * EndFrame closes a frame: it moves the counter on, drops old arcs and then the pictures, in that
 * order because a picture stays only while an arc of its size does.
 */
#include "hosts/desktop/ring_arc_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Game::Desktop {
namespace {

constexpr float Pi = 3.14159265358979f;

}  // namespace

RingArcCache::~RingArcCache() {
    // SDL frees a renderer's remaining textures with the renderer, so the cache has to be
    // destroyed first.
    for (auto& [key, arc] : _arcs) SDL_DestroyTexture(arc.texture);
}

const RingArcCache::Picture& RingArcCache::PictureAt(const Size& size) {
    if (auto found = _pictures.find(size); found != _pictures.end()) return found->second;
    // The entry goes in before the load, so art that fails is not loaded again for other steps in
    // the same frame. Having no arcs, the failed entry goes at the next EndFrame and the load is
    // tried anew.
    Picture& picture = _pictures[size];
    const auto& [sprite, w, h] = size;
    std::string error;
    SDL_Surface* loaded = _loader.Load(sprite, w, h, error);
    if (loaded == nullptr) return picture;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) return picture;
    // The loader fits the art inside w x h; it is placed centred, as the renderer places it.
    picture.pixels.assign(static_cast<std::size_t>(w) * h, 0);
    picture.steps.assign(static_cast<std::size_t>(w) * h, 0);
    const int offsetX = (w - argb->w) / 2;
    const int offsetY = (h - argb->h) / 2;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const int tx = x + offsetX;
            const int ty = y + offsetY;
            if (tx >= 0 && tx < w && ty >= 0 && ty < h) picture.pixels[static_cast<std::size_t>(ty) * w + tx] = row[x];
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    // Each pixel's centre by its angle clockwise from straight up, around the picture's centre.
    const float cx = static_cast<float>(w) / 2.0f;
    const float cy = static_cast<float>(h) / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            // The swapped arguments make up 0 and right 90 degrees; left comes out as -90 and is
            // turned into 270. In a 4 x 4 picture pixel (2, 0) has dx 0.5 and dy -1.5, about 18.4
            // degrees, so at 3 degrees a step it gets step 6.
            float degrees = std::atan2(dx, -dy) * 180.0f / Pi;
            if (degrees < 0.0f) degrees += 360.0f;
            // An angle that rounds up to a full 360 would give Steps itself, and that pixel would
            // be missing from the whole ring.
            const int step = std::min(Steps - 1, static_cast<int>(degrees * static_cast<float>(Steps) / 360.0f));
            picture.steps[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(step);
        }
    picture.readable = true;
    return picture;
}

SDL_Texture* RingArcCache::Get(const std::string& sprite, int w, int h, int step) {
    if (w <= 0 || h <= 0 || step <= 0) return nullptr;
    step = std::min(step, Steps);
    const auto key = std::make_tuple(sprite, w, h, step);
    if (auto found = _arcs.find(key); found != _arcs.end()) {
        found->second.lastUsed = _frame;
        return found->second.texture;
    }
    const Picture& picture = PictureAt({sprite, w, h});
    if (!picture.readable) return nullptr;
    std::vector<std::uint32_t> pixels(picture.pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = picture.steps[i] < step ? picture.pixels[i] : 0u;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _arcs[key] = {texture, _frame};
    return texture;
}

void RingArcCache::EndFrame(int keepFrames) {
    ++_frame;
    for (auto it = _arcs.begin(); it != _arcs.end();) {
        // The counter has already moved on, so an arc used in the frame just ended has age 1.
        if (_frame - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
            SDL_DestroyTexture(it->second.texture);
            it = _arcs.erase(it);
        } else {
            ++it;
        }
    }
    // A size with no arc left (a zoom passed through it) lets its picture go too.
    for (auto it = _pictures.begin(); it != _pictures.end();) {
        const auto& [sprite, w, h] = it->first;
        // Get stores no step below 1, so searching from step 0 finds the first arc of this size if
        // there is one.
        const auto arc = _arcs.lower_bound(std::make_tuple(sprite, w, h, 0));
        const bool used = arc != _arcs.end() && std::get<0>(arc->first) == sprite && std::get<1>(arc->first) == w &&
                          std::get<2>(arc->first) == h;
        it = used ? std::next(it) : _pictures.erase(it);
    }
}

}  // namespace Game::Desktop
