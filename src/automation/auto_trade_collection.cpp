/*
 * Matches saved merchant records to craft resources by id, owns the resulting entries and turns
 * them back into records for saving.
 */
#include "automation/auto_trade_collection.h"

#include "production/saved_records_by_id.h"

namespace Game {

AutoTradeCollection::AutoTradeCollection(const std::vector<Data::AutoTradeSavedData>& savedData,
                                         const CraftResourceCollection& resources) {
    const SavedRecordsById<Data::AutoTradeSavedData> saved(savedData);
    for (CraftResource& resource : resources) {
        const int id = resource.Config().Id();
        _autoTradeCollection.emplace(id, std::make_unique<AutoTradeResource>(resource, saved.Find(id)));
    }
}

// The map keeps ownership; entries are not removed after construction, so the pointer stays good
// as long as the collection lives. An unknown id gives nullptr.
AutoTradeResource* AutoTradeCollection::GetItem(int id) const {
    auto found = _autoTradeCollection.find(id);
    return found != _autoTradeCollection.end() ? found->second.get() : nullptr;
}

std::vector<Data::AutoTradeSavedData> AutoTradeCollection::GetData() const {
    std::vector<Data::AutoTradeSavedData> data;
    data.reserve(_autoTradeCollection.size());
    for (const AutoTradeResource& trade : *this) data.push_back(trade.GetData());
    return data;
}

}  // namespace Game
