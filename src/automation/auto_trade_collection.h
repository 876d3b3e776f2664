#pragma once

#include <map>
#include <memory>
#include <vector>

#include "automation/auto_trade_resource.h"
#include "persistence/records/auto_trade_saved_data.h"
#include "production/craft_resource_collection.h"
#include "production/map_value_iterator.h"

namespace Game {

// The merchants of every resource, keyed by resource id, enumerated in ascending id.
class AutoTradeCollection {
public:
    using Iterator = MapValueIterator<AutoTradeResource>;

    // Each resource takes the first saved record with its id, or none bought. Records for
    // unknown ids are dropped.
    AutoTradeCollection(const std::vector<Data::AutoTradeSavedData>& savedData,
                        const CraftResourceCollection& resources);
    AutoTradeCollection(const AutoTradeCollection&) = delete;
    AutoTradeCollection& operator=(const AutoTradeCollection&) = delete;

    AutoTradeResource* GetItem(int id) const;
    std::vector<Data::AutoTradeSavedData> GetData() const;

    Iterator begin() const { return Iterator(_autoTradeCollection.begin()); }
    Iterator end() const { return Iterator(_autoTradeCollection.end()); }
    std::size_t Count() const { return _autoTradeCollection.size(); }

private:
    std::map<int, std::unique_ptr<AutoTradeResource>> _autoTradeCollection;
};

}  // namespace Game
