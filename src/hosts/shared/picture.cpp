/*
 * Copies part of a frame row by row from the top.
 */
#include "hosts/shared/picture.h"

#include <algorithm>

namespace Game::Hosts {

std::vector<std::uint32_t> Picture::Region(const PixelRect& rect) const {
    std::vector<std::uint32_t> out;
    // Both corners are clamped, so a rectangle wholly outside the picture gives an empty result.
    const int x0 = std::clamp(rect.x, 0, w);
    const int y0 = std::clamp(rect.y, 0, h);
    const int x1 = std::clamp(rect.x + rect.w, 0, w);
    const int y1 = std::clamp(rect.y + rect.h, 0, h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.push_back(At(x, y));
    return out;
}

}  // namespace Game::Hosts
