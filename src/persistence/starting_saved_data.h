#pragma once

#include "persistence/records/saved_data.h"

#include <string>

namespace Game {

// The record of a new game.
class StartingSavedData {
public:
    // A fresh identifier on every call; 15 coins, 55 knowledge points, prestige 1, the tutorial
    // pending, everything else zero or empty.
    Data::SavedData GetData() const;
};

// A random 128-bit identifier in its 36-character lower-case hyphenated version-4 form.
std::string NewGuid();

}  // namespace Game
