#pragma once

#include <chrono>

#include "base/event.h"
#include "persistence/records/daily_saved_data.h"
#include "platform/clock.h"

namespace Game {

// The daily-bonus calendar's counters and the moment from which the next day may be claimed.
class DailyBonusCollection {
public:
    // The waiting period after a claim.
    static constexpr std::chrono::minutes IntervalMinutes{480};
    // How long a new game waits for its first claim.
    static constexpr std::chrono::minutes FirstClaimDelay{20};

    // A missing date (0, a new game) becomes now + 20 minutes. A saved date more than one
    // waiting period ahead can only come from a damaged save (a clock set back has moved the
    // saved moments back with it before the record is read); it is brought back to now + 480
    // minutes so the calendar is never blocked for longer than one ordinary wait.
    DailyBonusCollection(const Data::DailyBonusSavedData& savedData, const Game::Platform::IClock& clock);
    DailyBonusCollection(const DailyBonusCollection&) = delete;
    DailyBonusCollection& operator=(const DailyBonusCollection&) = delete;

    Event<DailyBonusCollection&> Changed;
    // Raised when a jump of the device clock moved the next claim's date (no claim happened,
    // so Changed, which counts a claimed day, is not raised).
    Event<DailyBonusCollection&> DateMoved;

    int TotalDaysReceived() const { return _totalDaysReceived; }
    int DaysReceived() const { return _daysReceived; }
    DateTime DateNextReceive() const { return _dateNextReceive; }

    // A day was claimed: both counters go up and the next claim waits 480 minutes.
    void OnBonusReceived();
    // The calendar starts again at day 1; the date is not touched.
    void ResetDays();
    // The device clock jumped by `jump`: the next claim moves with it, so it becomes possible
    // at the same real moment as before.
    void MoveTimes(TimeSpan jump);

    Data::DailyBonusSavedData GetData() const;

private:
    const Game::Platform::IClock* _clock;
    int _totalDaysReceived;
    int _daysReceived;
    DateTime _dateNextReceive;
};

}  // namespace Game
