#pragma once

#include <cstdint>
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
    std::vector<AutoBuildingSavedData> AutoBuildingCollection;

    bool operator==(const AutoBuildingCollectionSavedData&) const = default;
};

}  // namespace Game::Data
