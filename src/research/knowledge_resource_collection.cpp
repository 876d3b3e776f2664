/*
 * Builds one knowledge entry per craft resource by matching the catalogue against the saved
 * records, then serves lookups and writes the entries back out for saving.
 */
#include "research/knowledge_resource_collection.h"

#include "production/saved_records_by_id.h"

namespace Game {

KnowledgeResourceCollection::KnowledgeResourceCollection(const std::vector<Data::KnowledgeResourceSavedData>& savedData,
                                                         CraftResourceCollection& resources) {
    // The index points into savedData instead of copying records, so it stays local to the
    // constructor.
    const SavedRecordsById<Data::KnowledgeResourceSavedData> saved(savedData);
    for (CraftResource& resource : resources) {
        const int id = resource.Config().Id();
        // The catalogue drives the loop, so a resource missing from the save still gets an entry,
        // built from the zero record.
        _knowledgesCollection.emplace(id, std::make_unique<KnowledgeResource>(saved.Find(id), resource));
    }
}

KnowledgeResource* KnowledgeResourceCollection::GetItem(int id) const {
    const auto it = _knowledgesCollection.find(id);
    return it == _knowledgesCollection.end() ? nullptr : it->second.get();
}

std::vector<Data::KnowledgeResourceSavedData> KnowledgeResourceCollection::GetData() const {
    std::vector<Data::KnowledgeResourceSavedData> data;
    data.reserve(_knowledgesCollection.size());
    // The map is ordered by id, so records come out in ascending id whatever order the save had.
    for (const auto& [id, knowledge] : _knowledgesCollection) data.push_back(knowledge->GetData());
    return data;
}

}  // namespace Game
