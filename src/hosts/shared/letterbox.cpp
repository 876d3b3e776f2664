/*
 * Fits the reference aspect by width first, then by height if that is too tall.
 */
#include "hosts/shared/letterbox.h"

#include <algorithm>
#include <cmath>

namespace Game::Hosts {

PixelRect Letterbox(int windowWidth, int windowHeight, float referenceWidth, float referenceHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    const double aspect = static_cast<double>(referenceWidth) / referenceHeight;
    int w = windowWidth;
    int h = static_cast<int>(std::lround(w / aspect));
    // For 1920 x 1080, h would be 3413, so h becomes 1080, w 608 and x 656.
    if (h > windowHeight) {
        h = windowHeight;
        w = std::clamp(static_cast<int>(std::lround(h * aspect)), 1, windowWidth);
    }
    h = std::max(h, 1);
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

}  // namespace Game::Hosts
