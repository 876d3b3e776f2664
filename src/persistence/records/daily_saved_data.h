#pragma once

#include <cstdint>

namespace Game::Data {

struct DailyBonusSavedData {
    std::int32_t TotalDaysReceived = 0;
    std::int32_t DaysReceived = 0;
    // File time when the next bonus may be taken; 0 when not set.
    std::int64_t DateNextReceive = 0;

    bool operator==(const DailyBonusSavedData&) const = default;
};

struct FreeDailyChestSavedData {
    // File time of the last free chest (the local midnight that started its day); 0 when
    // not set.
    std::int64_t DateReceived = 0;
    std::int32_t Day = 0;
    // The local calendar date of the last free chest, in days since 1970-01-01; the midnight
    // above names another date once the time zone changes. 0 when not known (a save of an
    // older version: the date is read from DateReceived in the current zone).
    std::int32_t CalendarDateReceived = 0;

    bool operator==(const FreeDailyChestSavedData&) const = default;
};

struct DailyOfferSavedData {
    std::int32_t Step = 0;
    std::int32_t CountImpression = 0;
    std::int32_t OfferNumber = 0;
    bool IsReceived = false;
    bool IsShowed = false;

    bool operator==(const DailyOfferSavedData&) const = default;
};

}  // namespace Game::Data
