#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Data {

struct BoosterSavedData {
    // The booster type's name: "Coin", "Research", "AutoTrade" or "Knowledge".
    std::string Type;
    // File time when the booster ends.
    std::int64_t EndTime = 0;

    bool operator==(const BoosterSavedData&) const = default;
};

struct BoosterCollectionSavedData {
    std::vector<BoosterSavedData> Boosters;

    bool operator==(const BoosterCollectionSavedData&) const = default;
};

}  // namespace Game::Data
