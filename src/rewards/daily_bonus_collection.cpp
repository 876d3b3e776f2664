#include "rewards/daily_bonus_collection.h"

#include <algorithm>

#include "core/saturating.h"
#include "platform/local_day.h"

namespace Game {

DailyBonusCollection::DailyBonusCollection(const Data::DailyBonusSavedData& savedData,
                                           const Platform::IClock& clock)
    : _clock(&clock), _totalDaysReceived(savedData.TotalDaysReceived), _daysReceived(savedData.DaysReceived) {
    const DateTime now = _clock->Now();
    _dateNextRecive = savedData.DateNextRecive == 0
                          ? now + FirstClaimDelay
                          : std::min(Platform::FromFileTime(savedData.DateNextRecive), now + IntervalMinutes);
}

void DailyBonusCollection::OnBonusRecived() {
    IncrementCounter(_totalDaysReceived);
    IncrementCounter(_daysReceived);
    _dateNextRecive = _clock->Now() + IntervalMinutes;
    Changed.Invoke(*this);
}

void DailyBonusCollection::ResetDays() {
    _daysReceived = 0;
    Changed.Invoke(*this);
}

void DailyBonusCollection::MoveTimes(TimeSpan jump) {
    _dateNextRecive = Platform::AddSaturating(_dateNextRecive, jump);
    DateMoved.Invoke(*this);
}

Data::DailyBonusSavedData DailyBonusCollection::GetData() const {
    return {_totalDaysReceived, _daysReceived, Platform::ToFileTime(_dateNextRecive)};
}

}  // namespace Game
