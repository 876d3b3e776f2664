#pragma once

#include <SDL.h>

#include <string>

#include "hosts/shared/picture.h"

namespace Game::Desktop {

using Hosts::Picture;

// Reads what the renderer has drawn into `picture` (call before presenting). False on failure.
bool ReadPicture(SDL_Renderer& renderer, Hosts::Picture& picture);
// Writes a PNG; false with `error` set on failure.
bool SavePicture(const Hosts::Picture& picture, const std::string& file, std::string& error);

}  // namespace Game::Desktop
