/*
 * Decides whether the free chest was already taken by comparing local calendar days, never hours
 * elapsed. The saved record is reduced to one local day at construction, and taking a chest or a
 * clock jump replaces that day. GetData writes both the day and its midnight; loading prefers the
 * day.
 */
#include "rewards/free_daily_chest.h"

#include <chrono>

#include "core/saturating.h"

namespace Game {

// The sources are tried from most to least exact, with 0 meaning absent.
Platform::LocalDay FreeDailyChest::SavedLocalDay(const Data::FreeDailyChestSavedData& savedData,
                                                 const Game::Platform::IClock& clock) {
    if (savedData.CalendarDateReceived != 0) return savedData.CalendarDateReceived;
    if (savedData.DateReceived != 0) return Platform::LocalDayOf(clock, Game::Platform::FromFileTime(savedData.DateReceived));
    return Platform::LocalDayOf(clock, clock.Now() - std::chrono::days(5));
}

FreeDailyChest::FreeDailyChest(const Data::FreeDailyChestSavedData& savedData, const Game::Platform::IClock& clock)
    : _clock(&clock), _dayReceived(SavedLocalDay(savedData, clock)), _day(savedData.Day < 1 ? 1 : savedData.Day) {}

// Last taken on day 100: days 99 and 100 give true, day 101 gives false and the next chest is due.
bool FreeDailyChest::IsAvailableToday() const {
    return Platform::LocalDayOf(*_clock, _clock->Now()) <= _dayReceived;
}

void FreeDailyChest::Receive() {
    // The day is set before the event, so a handler asking IsAvailableToday already gets true.
    _dayReceived = Platform::LocalDayOf(*_clock, _clock->Now());
    IncrementCounter(_day);
    Received.Invoke();
}

void FreeDailyChest::MoveTimes(TimeSpan jump) { _dayReceived = Platform::MoveLocalDay(*_clock, _dayReceived, jump); }

Data::FreeDailyChestSavedData FreeDailyChest::GetData() const {
    return {Game::Platform::ToFileTime(DateDayReceived()), _day, _dayReceived};
}

}  // namespace Game
