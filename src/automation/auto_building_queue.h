#pragma once

#include <map>
#include <optional>
#include <vector>

#include "automation/auto_building_collection.h"
#include "automation/auto_building_queue_entry.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "core/value.h"
#include "production/factory_resource_collection.h"
#include "research/research_resource_collection.h"

namespace Game {

// The factories automation still has to build: researched resources whose factory is below
// its target level, in ascending id. Entries come and go with target changes, research and
// upgrades; nothing about the queue is saved.
class AutoBuildingQueue {
public:
    AutoBuildingQueue(AutoBuildingCollection& autoBuildings, FactoryResourceCollection& factories,
                      ResearchResourceCollection& researches, const IValue<ScientificNotation>& coins);
    AutoBuildingQueue(const AutoBuildingQueue&) = delete;
    AutoBuildingQueue& operator=(const AutoBuildingQueue&) = delete;

    // The queue went from empty to one entry.
    Event<> QueueActive;
    // The last entry left.
    Event<> QueueEmpty;

    std::size_t Count() const { return _queue.size(); }
    // The queued entries, ascending id.
    std::vector<AutoBuildingFactoryData> Items() const;

    // From the largest id down, the first entry whose factory's next level the coins cover;
    // the last entry when none is affordable; nothing when the queue is empty.
    std::optional<AutoBuildingFactoryData> GetFactory() const;
    std::optional<AutoBuildingFactoryData> TryGetData(int id) const;

private:
    struct Entry {
        AutoBuildingFactoryData Data;
        Subscription Upgraded;
    };

    void OnTargetLevelAutoBuildingChanged(AutoBuilding& autoBuilding);
    void Add(AutoBuilding& autoBuilding, FactoryResource& factory);
    void Remove(int id);
    void OnFactoryUpgraded(int id);
    std::vector<Entry>::iterator Find(int id);

    FactoryResourceCollection* _factories;
    const IValue<ScientificNotation>* _coins;
    std::vector<Entry> _queue;
    std::vector<Subscription> _targetLevelChanged;
    std::map<int, Subscription> _researched;
};

}  // namespace Game
