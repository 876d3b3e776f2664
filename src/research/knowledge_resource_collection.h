#pragma once

#include <map>
#include <memory>
#include <vector>

#include "persistence/records/knowledge_saved_data.h"
#include "production/craft_resource_collection.h"
#include "production/map_value_iterator.h"
#include "research/knowledge_resource.h"

namespace Game {

// The knowledge entry of every craft resource, keyed by resource id, in catalogue order.
class KnowledgeResourceCollection {
public:
    using Iterator = MapValueIterator<KnowledgeResource>;

    // One entry per craft resource, from the first saved record with its id (levels 0 and 0
    // without one). Records for ids outside the catalogue are dropped.
    KnowledgeResourceCollection(const std::vector<Data::KnowledgeResourceSavedData>& savedData,
                                CraftResourceCollection& resources);
    KnowledgeResourceCollection(const KnowledgeResourceCollection&) = delete;
    KnowledgeResourceCollection& operator=(const KnowledgeResourceCollection&) = delete;

    // The entry of that id, or nullptr.
    KnowledgeResource* GetItem(int id) const;
    std::vector<Data::KnowledgeResourceSavedData> GetData() const;

    Iterator begin() const { return Iterator(_knowledgesCollection.begin()); }
    Iterator end() const { return Iterator(_knowledgesCollection.end()); }
    std::size_t Count() const { return _knowledgesCollection.size(); }

private:
    std::map<int, std::unique_ptr<KnowledgeResource>> _knowledgesCollection;
};

}  // namespace Game
