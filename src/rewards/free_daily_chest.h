#pragma once

#include "base/event.h"
#include "persistence/records/daily_saved_data.h"
#include "platform/clock.h"
#include "platform/local_day.h"

namespace Game {

// The free daily chest's counter and the local calendar date the last chest was taken. The
// date is a date, not an instant: a time-zone or daylight-saving change on the same local day
// gives no second chest.
class FreeDailyChest {
public:
    // A missing date (0, a new game) counts as five days ago, so the first chest is there at
    // once. The counter starts at 1; a saved counter below 1 (0 in a new game, negative only
    // in a damaged save) loads as 1. A save without the calendar date reads it from the saved
    // midnight in the current time zone.
    FreeDailyChest(const Data::FreeDailyChestSavedData& savedData, const Game::Platform::IClock& clock);
    FreeDailyChest(const FreeDailyChest&) = delete;
    FreeDailyChest& operator=(const FreeDailyChest&) = delete;

    Event<> Received;

    // The local midnight that started the day of the last chest.
    DateTime DateDayReceived() const { return Platform::StartOfLocalDay(*_clock, _dayReceived); }
    Platform::LocalDay LocalDayReceived() const { return _dayReceived; }
    int Day() const { return _day; }

    // True when today's chest has already been taken: today's local date is not later than
    // the date of the last chest (a clock set back to an earlier date gives no chest either).
    bool IsAvailableToday() const;
    // Today's chest is taken: the date becomes today and the counter moves on.
    void Receive();
    // The device clock jumped by `jump` (either way, beyond a small tolerance): the next chest
    // becomes due no earlier in real time than it was.
    void MoveTimes(TimeSpan jump);

    Data::FreeDailyChestSavedData GetData() const;
    // The local date a saved record names: its calendar date, else the date of its midnight
    // in the current time zone, else (a new game) five days ago.
    static Platform::LocalDay SavedLocalDay(const Data::FreeDailyChestSavedData& savedData,
                                            const Game::Platform::IClock& clock);

private:
    const Game::Platform::IClock* _clock;
    Platform::LocalDay _dayReceived;
    int _day;
};

}  // namespace Game
