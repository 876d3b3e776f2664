#pragma once

#include <stdexcept>

namespace Game {

// Authored content that cannot be used. Raised while content loads, so a broken catalogue
// stops the game at start-up with a message naming the file, never later in play.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Game
