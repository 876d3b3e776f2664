#pragma once

#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "persistence/records/factory_resource_saved_data.h"
#include "platform/random.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource.h"
#include "production/map_value_iterator.h"

namespace Game {

// Every factory, one per resource stock, keyed by resource id, enumerated in ascending id.
class FactoryResourceCollection {
public:
    using Iterator = MapValueIterator<FactoryResource>;

    // A factory whose recipe names a resource, with the units of it one cycle takes at level 1.
    struct Consumer {
        FactoryResource* Factory;
        int CountSpend;
    };

    // Builds each factory's recipe from its catalogue entry and takes its level from the first
    // saved record with its id (level 0 without one). Records for unknown ids are dropped. A
    // recipe that names a resource outside `resources` throws std::invalid_argument here
    // rather than failing on the factory's first cycle.
    FactoryResourceCollection(const Data::FactoryResourceCollectionSavedData& savedData,
                              CraftResourceCollection& resources, Platform::IRandom& random);
    FactoryResourceCollection(const FactoryResourceCollection&) = delete;
    FactoryResourceCollection& operator=(const FactoryResourceCollection&) = delete;

    // The factory of that id, or nullptr.
    FactoryResource* GetItem(int UID) const;
    std::vector<Data::FactoryResourceSavedData> GetData() const;
    // The factories whose recipes name resource `id`, in ascending id. A recipe naming it on
    // several lines counts once, with its first line's count.
    std::span<const Consumer> ConsumersOf(int id) const;

    Iterator begin() const { return Iterator(_factoriesCollection.begin()); }
    Iterator end() const { return Iterator(_factoriesCollection.end()); }
    std::size_t Count() const { return _factoriesCollection.size(); }

private:
    std::map<int, std::unique_ptr<FactoryResource>> _factoriesCollection;
    std::unordered_map<int, std::vector<Consumer>> _consumers;
};

}  // namespace Game
