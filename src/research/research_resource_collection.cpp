/*
 * Builds the research entries from the catalogue and writes them back to a record. The catalogue
 * decides which entries exist; saved records only supply their state, matched by id.
 */
#include "research/research_resource_collection.h"

#include "production/saved_records_by_id.h"

namespace Game {

ResearchResourceCollection::ResearchResourceCollection(const Data::ResearchResourceCollectionSavedData& savedData,
                                                       const CraftResourceCollection& resources)
    : _researchLevel(savedData.ResearchLevel) {
    const SavedRecordsById<Data::ResearchResourceSavedData> saved(savedData.ResearchCollection);
    for (const CraftResource& resource : resources) {
        const Data::CraftResourceConfig& config = resource.Config();
        // Each entry sits behind a unique_ptr because it must keep its address: its target
        // subscription captures `this`, and GetItem hands out raw pointers to it.
        _researchesCollection.emplace(config.Id(),
                                      std::make_unique<ResearchResource>(saved.Find(config.Id()), config));
    }
}

ResearchResource* ResearchResourceCollection::GetItem(int id) const {
    const auto it = _researchesCollection.find(id);
    return it == _researchesCollection.end() ? nullptr : it->second.get();
}

Data::ResearchResourceCollectionSavedData ResearchResourceCollection::GetData() const {
    Data::ResearchResourceCollectionSavedData data;
    data.ResearchLevel = _researchLevel.Value();
    data.ResearchCollection.reserve(_researchesCollection.size());
    // The map is walked in ascending id order, so the saved order does not depend on the order of
    // the loaded records.
    for (const auto& [id, research] : _researchesCollection) data.ResearchCollection.push_back(research->GetData());
    return data;
}

}  // namespace Game
