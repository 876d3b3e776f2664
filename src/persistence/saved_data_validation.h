#pragma once

#include "persistence/records/saved_data.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

// Saved big numbers keep their order within ±MaxSavedOrder: the sum or product of any two of
// them then stays far from the ends of the int range. No game reaches orders near it.
inline constexpr int MaxSavedOrder = 1000000000;

// Values that cannot be brought into range: a big number or multiplier that is not a finite
// number, or a big number whose order is past ±MaxSavedOrder. A record holding one is treated
// like an unreadable save. Returns the first as "<path>: <what is wrong>", or nothing.
std::optional<std::string> FindImpossibleValue(const Data::SavedData& savedData);

// Brings the values that the game can put right into range, in place: negative amounts,
// stocks, points, levels, counts and dates become 0, and levels above their cap (LevelCaps)
// become the cap. What the collections judge against other values (more active merchants or
// a higher target than levels bought) is left to them. One line per value changed, "<path>: <old> brought to <new>"; none when the
// record was sound. Loading a damaged save this way keeps everything else the player had.
std::vector<std::string> RepairSavedData(Data::SavedData& savedData);

}  // namespace Game
