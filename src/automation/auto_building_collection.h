#pragma once

#include <map>
#include <memory>

#include "automation/auto_building.h"
#include "automation/auto_building_activity.h"
#include "persistence/records/auto_building_saved_data.h"
#include "production/craft_resource_collection.h"
#include "production/map_value_iterator.h"

namespace Game {

// The automatic-building settings of every craft resource, keyed by resource id, with the
// global switch.
class AutoBuildingCollection {
public:
    using Iterator = MapValueIterator<AutoBuilding>;

    // One entry per craft resource, from the first saved record with its id (all zero without
    // one). A record without entries is a game that never saved automation (a saved game
    // always holds one entry per resource), so the switch starts on; otherwise it takes the
    // saved flag.
    AutoBuildingCollection(const Data::AutoBuildingCollectionSavedData& savedData, CraftResourceCollection& resources);
    AutoBuildingCollection(const AutoBuildingCollection&) = delete;
    AutoBuildingCollection& operator=(const AutoBuildingCollection&) = delete;

    Game::AutoBuildingActivity& AutoBuildingActivity() { return _autoBuildingActivity; }
    const Game::AutoBuildingActivity& AutoBuildingActivity() const { return _autoBuildingActivity; }

    // The entry of that id, or nullptr.
    AutoBuilding* GetItem(int id) const;
    Data::AutoBuildingCollectionSavedData GetData() const;

    Iterator begin() const { return Iterator(_autoBuildingCollection.begin()); }
    Iterator end() const { return Iterator(_autoBuildingCollection.end()); }
    std::size_t Count() const { return _autoBuildingCollection.size(); }

private:
    Game::AutoBuildingActivity _autoBuildingActivity;
    std::map<int, std::unique_ptr<AutoBuilding>> _autoBuildingCollection;
};

}  // namespace Game
