/*
 * Plain records for the auto-trade part of a save; equality compares the list element by element,
 * so the order of entries counts.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Game::Data {

struct AutoTradeSavedData {
    std::int32_t Id = 0;
    std::int32_t Level = 0;
    std::int32_t ActiveMerchants = 0;

    bool operator==(const AutoTradeSavedData&) const = default;
};

struct AutoTradeCollectionSavedData {
    std::vector<AutoTradeSavedData> AutoTradeCollection;

    bool operator==(const AutoTradeCollectionSavedData&) const = default;
};

}  // namespace Game::Data
