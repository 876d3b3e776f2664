#pragma once

#include "base/event.h"
#include "persistence/records/daily_saved_data.h"
#include "platform/clock.h"

namespace Game {

// The free daily chest's counter and the day the last chest was taken.
class FreeDailyChest {
public:
    // A missing date (0, a new game) counts as five days ago, so the first chest is there at
    // once. The counter starts at 1; a saved counter below 1 (0 in a new game, negative only
    // in a damaged save) loads as 1.
    FreeDailyChest(const Data::FreeDailyChestSavedData& savedData, const Platform::IClock& clock);
    FreeDailyChest(const FreeDailyChest&) = delete;
    FreeDailyChest& operator=(const FreeDailyChest&) = delete;

    Event<> Recived;

    DateTime DateDayRecived() const { return _dateDayRecived; }
    int Day() const { return _day; }

    // True when today's chest has already been taken.
    bool IsAvailableToday() const { return _dateDayRecived == _clock->Today(); }
    // Today's chest is taken: the date becomes today and the counter moves on.
    void Recive();

    Data::FreeDailyChestSavedData GetData() const { return {Platform::ToFileTime(_dateDayRecived), _day}; }

private:
    const Platform::IClock* _clock;
    DateTime _dateDayRecived;
    int _day;
};

}  // namespace Game
