#pragma once

#include <SDL.h>

#include "engine/widgets/image.h"

namespace Game::Desktop {

// Draws one texture in the ways the interface's images ask for. Rectangles are SDL's: render
// pixels, y down. Tint and alpha are set on the texture by the caller.
namespace ImagePainter {

void Simple(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_FRect& dst);

// Nine-slice: the corners keep their size (`source` in texture pixels, `target` in render
// pixels), the edges stretch along, the middle both ways. Borders wider than the rectangle
// shrink in proportion.
void Sliced(SDL_Renderer& renderer, SDL_Texture& texture, int textureW, int textureH, engine::SliceBorder source,
            engine::SliceBorder target, const SDL_FRect& dst);

// The part of `dst` a horizontal or vertical fill shows, from its origin.
SDL_FRect LinearFillPart(const SDL_FRect& dst, engine::FillMethod method, engine::FillOrigin origin, float amount);

// A radial fill: the pie slice of `amount` of a full turn, from the origin's edge (0 bottom,
// 1 right, 2 top, 3 left), clockwise or not, cut out of the picture stretched over `dst`.
void Radial(SDL_Renderer& renderer, SDL_Texture& texture, const SDL_FRect& dst, engine::FillOrigin origin,
            bool clockwise, float amount, SDL_Color tint);

// A picture that is missing: a magenta box with a dark cross, impossible to mistake for art.
void Placeholder(SDL_Renderer& renderer, const SDL_FRect& dst);

}  // namespace ImagePainter

}  // namespace Game::Desktop
