#include "automation/auto_building_collection.h"

#include <algorithm>

namespace Game {

AutoBuildingCollection::AutoBuildingCollection(const Data::AutoBuildingCollectionSavedData& savedData,
                                               CraftResourceCollection& resources)
    : _autoBuildingActivity(savedData.AutoBuildingCollection.empty() ? true : savedData.IsActive) {
    const auto& saved = savedData.AutoBuildingCollection;
    for (CraftResource& resource : resources) {
        const int id = resource.Config().Id();
        const auto it = std::find_if(saved.begin(), saved.end(),
                                     [id](const Data::AutoBuildingSavedData& s) { return s.Id == id; });
        const Data::AutoBuildingSavedData record = it != saved.end() ? *it : Data::AutoBuildingSavedData{};
        _autoBuildingCollection.emplace(id, std::make_unique<AutoBuilding>(resource, record));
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
