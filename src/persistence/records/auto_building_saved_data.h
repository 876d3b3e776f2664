#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Game::Data {

struct AutoBuildingSavedData {
    std::int32_t Id = 0;
    std::int32_t Level = 0;
    std::int32_t TargetLevel = 0;

    bool operator==(const AutoBuildingSavedData&) const = default;
};

struct AutoBuildingCollectionSavedData {
    // Automatic building switched on.
    bool IsActive = false;
    // Absent in a game that never saved automation: that game starts with the switch on. A
    // saved list, even an empty one, comes with a saved switch, which is kept.
    std::optional<std::vector<AutoBuildingSavedData>> AutoBuildingCollection;

    bool operator==(const AutoBuildingCollectionSavedData&) const = default;
};

}  // namespace Game::Data
