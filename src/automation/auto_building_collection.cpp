/*
 * Pairs each craft resource with its saved auto-building record by id and writes the whole set
 * back, switch included; the presence of the list, even an empty one, marks automation as saved
 * before.
 */
#include "automation/auto_building_collection.h"

#include "production/saved_records_by_id.h"

namespace Game {

AutoBuildingCollection::AutoBuildingCollection(const Data::AutoBuildingCollectionSavedData& savedData,
                                               CraftResourceCollection& resources)
    // A game that never saved automation starts with it on; a saved switch, also one saved
    // beside an empty list, is kept.
    : _autoBuildingActivity(savedData.AutoBuildingCollection ? savedData.IsActive : true) {
    // A named list gives both arms of the conditional the same lvalue type, so the saved list is
    // passed by reference, not copied into a temporary.
    static const std::vector<Data::AutoBuildingSavedData> none;
    const SavedRecordsById<Data::AutoBuildingSavedData> saved(
        savedData.AutoBuildingCollection ? *savedData.AutoBuildingCollection : none);
    for (CraftResource& resource : resources) {
        const int id = resource.Config().Id();
        _autoBuildingCollection.emplace(id, std::make_unique<AutoBuilding>(resource, saved.Find(id)));
    }
}

AutoBuilding* AutoBuildingCollection::GetItem(int id) const {
    const auto it = _autoBuildingCollection.find(id);
    return it == _autoBuildingCollection.end() ? nullptr : it->second.get();
}

Data::AutoBuildingCollectionSavedData AutoBuildingCollection::GetData() const {
    Data::AutoBuildingCollectionSavedData data;
    data.IsActive = _autoBuildingActivity.IsActive();
    // The list is created even with no resources; otherwise the next load would ignore IsActive
    // and switch automation on.
    auto& list = data.AutoBuildingCollection.emplace();
    list.reserve(_autoBuildingCollection.size());
    for (const auto& [id, autoBuilding] : _autoBuildingCollection) list.push_back(autoBuilding->GetData());
    return data;
}

}  // namespace Game
