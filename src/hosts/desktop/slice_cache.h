#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/widgets/image.h"

namespace Game::Desktop {

// Nine-slice panels put together once at the size they are shown at, so a frame copies one
// picture instead of stretching nine parts (the software renderer stretches a blended part
// through a scratch copy). Made for a size asked for in the frame before too, a few a frame;
// a panel growing in an animation is drawn in its parts meanwhile.
class SliceCache {
public:
    explicit SliceCache(SDL_Renderer& renderer) : _renderer(&renderer) {}
    SliceCache(const SliceCache&) = delete;
    SliceCache& operator=(const SliceCache&) = delete;
    ~SliceCache();

    // The panel of `sprite` (its texture `parts`, textureW x textureH, borders `source` in
    // texture pixels and `target` in render pixels) at w x h pixels, untinted; null until made.
    SDL_Texture* Get(const std::string& sprite, SDL_Texture& parts, int textureW, int textureH,
                     engine::SliceBorder source, engine::SliceBorder target, int w, int h);
    void EndFrame(int keepFrames = 600);

private:
    using Key = std::tuple<std::string, int, int, int, float, float, float, float>;
    struct Baked {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    SDL_Texture* Bake(SDL_Texture& parts, int textureW, int textureH, engine::SliceBorder source,
                      engine::SliceBorder target, int w, int h);

    SDL_Renderer* _renderer;
    std::map<Key, Baked> _baked;
    std::map<Key, std::uint64_t> _asked;
    std::uint64_t _frame = 0;
    int _madeThisFrame = 0;
};

}  // namespace Game::Desktop
