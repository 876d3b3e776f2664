#pragma once

#include "core/number_notation.h"

namespace Game::Platform {
class IPreferences;
}

namespace Game::UI {

// The player's number notation in the preferences store, as an integer under "Notation".
inline constexpr const char* KeyNotation = "Notation";

// The stored notation; the short scale, a new player's default, when nothing (or a number
// naming none) is stored. A stored choice, the classic display included, is kept.
NumberNotation LoadNumberNotation(const Platform::IPreferences* preferences);
// Makes the stored notation the current one (start-up calls it before the first screen renders).
void ApplyStoredNumberNotation(const Platform::IPreferences* preferences);

}  // namespace Game::UI
