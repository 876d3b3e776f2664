#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace Game::Desktop {

// SDL's software renderer blends a tinted picture pixel by pixel, working the tint and the
// picture's alpha out again for every pixel of every frame. For a picture that stays the same
// (a panel), all of that but the last step can be worked out once: these do SDL's own integer
// steps, with its rounding, so the pixels are the very ones SDL writes, and a frame only does
// the last step, straight into the pixels the renderer draws into.

// The pixels of a tinted picture (`argb`, ARGB8888) as the last step takes them: in the low 24
// bits the tinted colour already weighted by its alpha, in the top 8 how much of what lies
// under it stays (255 - alpha).
void PremultiplyTinted(const std::uint32_t* argb, std::size_t count, SDL_Color tint, std::uint32_t* out);

// Blends `count` premultiplied pixels over `dst` (XRGB8888) as SDL's tinted blend does.
void BlendPremultiplied(std::uint32_t* dst, const std::uint32_t* src, std::size_t count);

// The surface the renderer draws into, with what it was asked to draw so far drawn, when writing
// its pixels directly lands where the renderer's own drawing would and in the format the
// functions above write (SDL's software renderer on a window, no render target, no scaling, no
// viewport offset, XRGB8888 pixels); null otherwise, and the caller draws through SDL.
SDL_Surface* DirectOutput(SDL_Renderer& renderer);

}  // namespace Game::Desktop
