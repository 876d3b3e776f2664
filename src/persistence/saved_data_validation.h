#pragma once

#include "persistence/records/saved_data.h"

#include <optional>
#include <string>

namespace Game {

// Values no game can reach: a non-finite or negative amount, a negative stock, level, count,
// day or date. A record holding one is treated like an unreadable save, since building the
// game from it would either fail later in play or quietly carry the damage forward.
// Returns the first such value as "<path>: <what is wrong>", or nothing when all are sound.
std::optional<std::string> FindImpossibleValue(const Data::SavedData& savedData);

}  // namespace Game
