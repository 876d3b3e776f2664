#pragma once

#include <stdexcept>

namespace Game {

// A save that exists but that this process may not open (its permissions, a folder in its
// place). It is not damaged, so it is never moved aside and no new game is started over it:
// the start stops, saying which file and why.
class SaveAccessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Game
