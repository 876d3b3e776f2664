/*
 * Keeps the day of the last chest and a counter that moves on with each one taken.
 */
#include "rewards/free_daily_chest.h"

#include <chrono>

#include "core/saturating.h"

namespace Game {

FreeDailyChest::FreeDailyChest(const Data::FreeDailyChestSavedData& savedData, const Platform::IClock& clock)
    : _clock(&clock),
      _dateDayRecived(savedData.DateRecived == 0 ? clock.Now() - std::chrono::days(5)
                                                 : Platform::FromFileTime(savedData.DateRecived)),
      _day(savedData.Day < 1 ? 1 : savedData.Day) {}

void FreeDailyChest::Recive() {
    // Today() rather than Now(), because IsAvailableToday compares for equality with Today().
    _dateDayRecived = _clock->Today();
    IncrementCounter(_day);
    Recived.Invoke();
}

}  // namespace Game
