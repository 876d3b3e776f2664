/*
 * Restores the last played day and compares it with today's to decide whether this session opens a
 * new day.
 */
#include "economy/session.h"

#include <chrono>

namespace Game {

Session::Session(const Data::SessionSavedData& savedData, const Platform::IClock& clock) : _clock(&clock) {
    const std::int64_t lastDay = savedData.LastDay == 0
                                     ? Platform::ToFileTime(_clock->Now() - std::chrono::days(5))
                                     : savedData.LastDay;
    _lastDay = Platform::FromFileTime(lastDay);
    // Any difference counts, so a saved day later than today also starts a new one.
    if (_lastDay != _clock->Today()) SetNewDay();
}

void Session::SetNewDay() {
    _isFirstForCurrentDay = true;
    _lastDay = _clock->Today();
}

}  // namespace Game
