#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "hosts/shared/draw_list.h"

namespace engine {
class Graphic;
}

namespace Game::Desktop {

using Hosts::DrawItem;
using Hosts::ItemFingerprint;

// Which parts of the screen a frame changes, from the frame before: every item that appeared,
// went, moved or changed in any way a renderer reads damages where it was and where it is now.
// An idle map with one ring turning then redraws the ring's square, not the whole screen.
class DamageTracker {
public:
    struct Damage {
        // Nothing of the last frame can be kept (the first frame, the stacking order changed,
        // or most of the screen changed anyway).
        bool full = true;
        // Separate rectangles (output pixels) to redraw when not full; empty when nothing changed.
        std::vector<SDL_Rect> regions;
    };

    // Records the frame's items with where each can leave pixels (`bounds`, one per item, empty
    // when it draws nothing) and says what differs from the recorded frame before. `area` is
    // the screen's area, for judging "most of the screen". An item `covered` (hidden under the
    // opaque part of a later item) in this frame and the one before changes nothing on the
    // screen: a ring turning under an open window damages nothing. (Whatever covers it damages
    // its own place when it moves or goes.) Without `covered`, nothing is.
    Damage Update(const std::vector<DrawItem>& items, const std::vector<SDL_Rect>& bounds, const SDL_Rect& area,
                  const std::vector<char>& covered = {});
    // The next update redraws everything (the picture on the screen was lost or is unknown).
    void Reset() { _previous.clear(); _known = false; }

private:
    struct Seen {
        std::uint64_t fingerprint = 0;
        SDL_Rect bounds{};
        std::size_t index = 0;
        bool covered = false;
    };
    std::unordered_map<const engine::Graphic*, Seen> _previous;
    bool _known = false;
};

// Joins overlapping rectangles, and neighbours whose joint box wastes little, so each part of
// the screen is redrawn once.
std::vector<SDL_Rect> MergeRegions(std::vector<SDL_Rect> regions);

}  // namespace Game::Desktop
