/*
 * Plain records that keep a level and a separate bonus level for each knowledge Id; collection
 * equality depends on entry order as well as values.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Game::Data {

struct KnowledgeResourceSavedData {
    std::int32_t Id = 0;
    std::int32_t Level = 0;
    std::int32_t BonusLevel = 0;

    bool operator==(const KnowledgeResourceSavedData&) const = default;
};

struct KnowledgeResourceCollectionSavedData {
    std::vector<KnowledgeResourceSavedData> KnowledgesCollection;

    bool operator==(const KnowledgeResourceCollectionSavedData&) const = default;
};

}  // namespace Game::Data
