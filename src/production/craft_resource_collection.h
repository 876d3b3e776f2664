#pragma once

#include <map>
#include <memory>
#include <vector>

#include "persistence/records/craft_resource_saved_data.h"
#include "production/craft_resource.h"
#include "production/data/craft_resource_config.h"
#include "production/map_value_iterator.h"

namespace Game {

// Every resource stock, keyed by resource id, enumerated in ascending id.
class CraftResourceCollection {
public:
    using Iterator = MapValueIterator<CraftResource>;

    // One stock per catalogue entry, in catalogue order; each takes the first saved record
    // with its id, or starts at 0. Saved records for ids outside the catalogue are dropped.
    // Two entries with the same id throw std::invalid_argument.
    CraftResourceCollection(const CraftResourceCollectionSavedData& savedData,
                            const std::vector<Data::CraftResourceConfig>& configsCollection);
    CraftResourceCollection(const CraftResourceCollection&) = delete;
    CraftResourceCollection& operator=(const CraftResourceCollection&) = delete;

    // The stock with that id, or nullptr when the id is not in the catalogue.
    CraftResource* GetItem(int UID) const;
    std::vector<CraftResourceSavedData> GetData() const;

    Iterator begin() const { return Iterator(_resourcesCollection.begin()); }
    Iterator end() const { return Iterator(_resourcesCollection.end()); }
    std::size_t Count() const { return _resourcesCollection.size(); }

private:
    std::map<int, std::unique_ptr<CraftResource>> _resourcesCollection;
};

}  // namespace Game
