/*
 * Holds a copy of the rendered frame as 32-bit ARGB values, row after row without padding, to save
 * as PNG or cut regions from. Read comes first, since Save and Region rely on the size and pixels
 * it stores.
 */
#include "hosts/desktop/picture.h"

#include <SDL_image.h>

#include <algorithm>

namespace Game::Desktop {

bool Picture::Read(SDL_Renderer& renderer) {
    // Call this before presenting, as SDL leaves the back buffer's content undefined afterwards.
    if (SDL_GetRendererOutputSize(&renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    pixels.assign(static_cast<std::size_t>(w) * h, 0);
    return SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
}

bool Picture::Save(const std::string& file, std::string& error) const {
    // The surface only borrows the pixels, so freeing it leaves the vector intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), w, h, 32,
                                                              w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

std::vector<std::uint32_t> Picture::Region(const PixelRect& rect) const {
    std::vector<std::uint32_t> out;
    // In a picture 100 wide, x -10 with width 30 yields columns 0 to 19; a rectangle wholly
    // outside yields nothing.
    const int x0 = std::clamp(rect.x, 0, w);
    const int y0 = std::clamp(rect.y, 0, h);
    const int x1 = std::clamp(rect.x + rect.w, 0, w);
    const int y1 = std::clamp(rect.y + rect.h, 0, h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.push_back(At(x, y));
    return out;
}

}  // namespace Game::Desktop
