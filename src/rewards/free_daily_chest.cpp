#include "rewards/free_daily_chest.h"

#include <chrono>

#include "core/saturating.h"

namespace Game {

Platform::LocalDay FreeDailyChest::SavedLocalDay(const Data::FreeDailyChestSavedData& savedData,
                                                 const Platform::IClock& clock) {
    if (savedData.CalendarDateRecived != 0) return savedData.CalendarDateRecived;
    if (savedData.DateRecived != 0) return Platform::LocalDayOf(clock, Platform::FromFileTime(savedData.DateRecived));
    return Platform::LocalDayOf(clock, clock.Now() - std::chrono::days(5));
}

FreeDailyChest::FreeDailyChest(const Data::FreeDailyChestSavedData& savedData, const Platform::IClock& clock)
    : _clock(&clock), _dayRecived(SavedLocalDay(savedData, clock)), _day(savedData.Day < 1 ? 1 : savedData.Day) {}

bool FreeDailyChest::IsAvailableToday() const {
    return Platform::LocalDayOf(*_clock, _clock->Now()) <= _dayRecived;
}

void FreeDailyChest::Recive() {
    _dayRecived = Platform::LocalDayOf(*_clock, _clock->Now());
    IncrementCounter(_day);
    Recived.Invoke();
}

void FreeDailyChest::MoveTimes(TimeSpan jump) { _dayRecived = Platform::MoveLocalDay(*_clock, _dayRecived, jump); }

Data::FreeDailyChestSavedData FreeDailyChest::GetData() const {
    return {Platform::ToFileTime(DateDayRecived()), _day, _dayRecived};
}

}  // namespace Game
