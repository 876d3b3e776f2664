/*
 * Holds the daily-bonus counters and the next claim's date between loading a record and writing it
 * back with GetData. Claims and clock jumps both move the date, but only a claim counts a day.
 * Events are raised after the fields have changed, so handlers read the new state.
 */
#include "rewards/daily_bonus_collection.h"

#include <algorithm>

#include "core/saturating.h"
#include "platform/local_day.h"

namespace Game {

DailyBonusCollection::DailyBonusCollection(const Data::DailyBonusSavedData& savedData,
                                           const Game::Platform::IClock& clock)
    : _clock(&clock), _totalDaysReceived(savedData.TotalDaysReceived), _daysReceived(savedData.DaysReceived) {
    const DateTime now = _clock->Now();
    // At 12:00 a saved 23:00 is cut to 20:00, while a saved 09:00 stays and is already due.
    _dateNextReceive =
        savedData.DateNextReceive == 0
            ? now + FirstClaimDelay
            : std::min(Game::Platform::FromFileTime(savedData.DateNextReceive), now + IntervalMinutes);
}

void DailyBonusCollection::OnBonusReceived() {
    IncrementCounter(_totalDaysReceived);
    IncrementCounter(_daysReceived);
    _dateNextReceive = _clock->Now() + IntervalMinutes;
    Changed.Invoke(*this);
}

// The lifetime total is kept; only the calendar position restarts.
void DailyBonusCollection::ResetDays() {
    _daysReceived = 0;
    Changed.Invoke(*this);
}

void DailyBonusCollection::MoveTimes(TimeSpan jump) {
    _dateNextReceive = Platform::AddSaturating(_dateNextReceive, jump);
    DateMoved.Invoke(*this);
}

Data::DailyBonusSavedData DailyBonusCollection::GetData() const {
    return {_totalDaysReceived, _daysReceived, Game::Platform::ToFileTime(_dateNextReceive)};
}

}  // namespace Game
