#pragma once

#include <cstdint>
#include <vector>

#include "hosts/shared/letterbox.h"

namespace Game::Hosts {

// The pixels of one drawn frame (0xAARRGGBB, rows from the top), as a host that draws read them
// back: what the script player's picture checks look at.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * w + x]; }
    // The pixels of a rectangle (clipped to the picture).
    std::vector<std::uint32_t> Region(const PixelRect& rect) const;
};

}  // namespace Game::Hosts
