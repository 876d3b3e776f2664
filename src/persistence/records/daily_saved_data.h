#pragma once

#include <cstdint>

namespace Game::Data {

struct DailyBonusSavedData {
    std::int32_t TotalDaysReceived = 0;
    std::int32_t DaysReceived = 0;
    // File time when the next bonus may be taken; 0 when not set.
    std::int64_t DateNextRecive = 0;

    bool operator==(const DailyBonusSavedData&) const = default;
};

struct FreeDailyChestSavedData {
    // File time of the last free chest; 0 when not set.
    std::int64_t DateRecived = 0;
    std::int32_t Day = 0;

    bool operator==(const FreeDailyChestSavedData&) const = default;
};

struct DailyOfferSavedData {
    std::int32_t Step = 0;
    std::int32_t CountImpression = 0;
    std::int32_t OfferNumber = 0;
    bool IsResived = false;
    bool IsShowed = false;

    bool operator==(const DailyOfferSavedData&) const = default;
};

}  // namespace Game::Data
