#pragma once

#include "core/data/scientific_notation_data.h"

#include <cstdint>
#include <vector>

namespace Game::Data {

struct ResearchResourceSavedData {
    std::int32_t Id = 0;
    bool IsResearched = false;
    // Points gathered so far toward researching the resource.
    ScientificNotationData ResearchPoints;

    bool operator==(const ResearchResourceSavedData&) const = default;
};

struct ResearchResourceCollectionSavedData {
    // Level of the research speed.
    std::int32_t ResearchLevel = 0;
    std::vector<ResearchResourceSavedData> ResearchCollection;

    bool operator==(const ResearchResourceCollectionSavedData&) const = default;
};

}  // namespace Game::Data
