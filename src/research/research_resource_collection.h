#pragma once

#include <map>
#include <memory>
#include <vector>

#include "persistence/records/research_saved_data.h"
#include "production/craft_resource_collection.h"
#include "production/map_value_iterator.h"
#include "research/research_resource.h"
#include "research/research_resource_level.h"

namespace Game {

// The research of every craft resource, keyed by resource id and enumerated in catalogue
// (ascending id) order, together with the global research level.
class ResearchResourceCollection {
public:
    using Iterator = MapValueIterator<ResearchResource>;

    // One entry per craft resource, from the first saved record with its id (all zero when
    // there is none). Records for ids outside the catalogue are dropped.
    ResearchResourceCollection(const Data::ResearchResourceCollectionSavedData& savedData,
                               const CraftResourceCollection& resources);
    ResearchResourceCollection(const ResearchResourceCollection&) = delete;
    ResearchResourceCollection& operator=(const ResearchResourceCollection&) = delete;

    ResearchResourceLevel& ResearchLevel() { return _researchLevel; }
    const ResearchResourceLevel& ResearchLevel() const { return _researchLevel; }

    // The entry of that id, or nullptr.
    ResearchResource* GetItem(int id) const;
    Data::ResearchResourceCollectionSavedData GetData() const;

    Iterator begin() const { return Iterator(_researchesCollection.begin()); }
    Iterator end() const { return Iterator(_researchesCollection.end()); }
    std::size_t Count() const { return _researchesCollection.size(); }

private:
    ResearchResourceLevel _researchLevel;
    std::map<int, std::unique_ptr<ResearchResource>> _researchesCollection;
};

}  // namespace Game
