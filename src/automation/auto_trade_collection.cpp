#include "automation/auto_trade_collection.h"

#include <algorithm>

namespace Game {

AutoTradeCollection::AutoTradeCollection(const std::vector<Data::AutoTradeSavedData>& savedData,
                                         const CraftResourceCollection& resources) {
    for (CraftResource& resource : resources) {
        const int id = resource.Config().Id();
        auto found = std::find_if(savedData.begin(), savedData.end(),
                                  [&](const Data::AutoTradeSavedData& record) { return record.Id == id; });
        const Data::AutoTradeSavedData record =
            found != savedData.end() ? *found : Data::AutoTradeSavedData{};
        _autoTradeCollection.emplace(id, std::make_unique<AutoTradeResource>(resource, record));
    }
}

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
