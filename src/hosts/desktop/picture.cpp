/*
 * Copies the renderer's output into memory as 32-bit ARGB pixels and writes such a picture to a
 * PNG file.
 */
#include "hosts/desktop/picture.h"

#include <SDL_image.h>

namespace Game::Desktop {

bool ReadPicture(SDL_Renderer& renderer, Hosts::Picture& picture) {
    if (SDL_GetRendererOutputSize(&renderer, &picture.w, &picture.h) != 0 || picture.w <= 0 || picture.h <= 0)
        return false;
    picture.pixels.assign(static_cast<std::size_t>(picture.w) * picture.h, 0);
    // Rows are packed without padding: a 1920-pixel row is 7680 bytes.
    return SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), picture.w * 4) ==
           0;
}

bool SavePicture(const Hosts::Picture& picture, const std::string& file, std::string& error) {
    // The surface borrows the picture's pixels rather than copying them, so the picture must
    // outlive it; the const_cast is there because SDL takes a non-const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()),
                                                              picture.w, picture.h, 32, picture.w * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace Game::Desktop
