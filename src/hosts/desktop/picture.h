#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/desktop/letterbox.h"

namespace Game::Desktop {

// The pixels of one drawn frame (0xAARRGGBB, rows from the top), read back from the renderer.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * w + x]; }
    // Reads what the renderer has drawn (call before presenting). False on failure.
    bool Read(SDL_Renderer& renderer);
    // Writes a PNG; false with `error` set on failure.
    bool Save(const std::string& file, std::string& error) const;
    // The pixels of a rectangle (clipped to the picture).
    std::vector<std::uint32_t> Region(const PixelRect& rect) const;
};

}  // namespace Game::Desktop
