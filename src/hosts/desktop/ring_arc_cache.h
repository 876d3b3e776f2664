#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "hosts/desktop/art_loader.h"
#include "hosts/shared/ring_steps.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Game::Desktop {

// The production ring's arcs, each drawn once into a texture of the exact size it is shown at.
// A ring on every building turns all the time; cutting its pie slice out of the picture anew
// every frame was most of a software frame, copying a ready arc costs a fraction of that.
// Arcs come in steps of a few degrees, rounded to the nearest.
class RingArcCache {
public:
    // Steps of a full turn: 3 degrees each.
    static constexpr int Steps = Hosts::RingSteps;

    RingArcCache(SDL_Renderer& renderer, ArtLoader loader) : _renderer(&renderer), _loader(std::move(loader)) {}
    RingArcCache(const RingArcCache&) = delete;
    RingArcCache& operator=(const RingArcCache&) = delete;
    ~RingArcCache();

    // The step an arc of `closed` (0..1 of a turn) is shown at: 0 is nothing, Steps the whole ring.
    static int Step(float closed) { return Hosts::RingStep(closed); }
    // The sprite at w x h pixels with `step` steps of its turn shown, from the top clockwise
    // (as seen); null when the art cannot be read or the step shows nothing.
    SDL_Texture* Get(const std::string& sprite, int w, int h, int step);
    // Drops arcs not used for this many calls (a slow ring comes round again within them),
    // and pictures with no arc left.
    void EndFrame(int keepFrames = 600);
    std::size_t TextureCount() const { return _arcs.size(); }

private:
    // The whole picture at one size, with each pixel's step of the turn.
    struct Picture {
        std::vector<std::uint32_t> pixels;
        std::vector<std::uint8_t> steps;
        bool readable = false;
    };
    struct Arc {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    using Size = std::tuple<std::string, int, int>;
    const Picture& PictureAt(const Size& size);

    SDL_Renderer* _renderer;
    ArtLoader _loader;
    std::map<Size, Picture> _pictures;
    std::map<std::tuple<std::string, int, int, int>, Arc> _arcs;
    std::uint64_t _frame = 0;
};

}  // namespace Game::Desktop
