#include "automation/auto_building_collection.h"

#include "production/saved_records_by_id.h"

namespace Game {

AutoBuildingCollection::AutoBuildingCollection(const Data::AutoBuildingCollectionSavedData& savedData,
                                               CraftResourceCollection& resources)
    : _autoBuildingActivity(savedData.AutoBuildingCollection.empty() ? true : savedData.IsActive) {
    const SavedRecordsById<Data::AutoBuildingSavedData> saved(savedData.AutoBuildingCollection);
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
    data.AutoBuildingCollection.reserve(_autoBuildingCollection.size());
    for (const auto& [id, autoBuilding] : _autoBuildingCollection) data.AutoBuildingCollection.push_back(autoBuilding->GetData());
    return data;
}

}  // namespace Game
