#pragma once

#include "core/number_notation.h"

namespace Game::Platform {
class IPreferences;
}

namespace Game::UI {

// The player's number notation in the preferences store, as an integer under "Notation".
inline constexpr const char* KeyNotation = "Notation";

// The stored notation; the game's own one when nothing (or a number naming none) is stored.
NumberNotation LoadNumberNotation(const Platform::IPreferences* preferences);
// Makes the stored notation the current one (start-up calls it before the first screen renders).
void ApplyStoredNumberNotation(const Platform::IPreferences* preferences);

}  // namespace Game::UI
