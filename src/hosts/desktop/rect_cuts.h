#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace Game::Desktop {

// What is left of `from` once every rectangle of `cuts` is taken out of it, as separate
// rectangles that never overlap. Stops cutting once there are more than `maxPieces` (what is
// left then still holds every pixel outside the cuts, and some inside them).
void CutAway(const SDL_Rect& from, const SDL_Rect* cuts, std::size_t count, std::vector<SDL_Rect>& left,
             std::size_t maxPieces = 32);

}  // namespace Game::Desktop
