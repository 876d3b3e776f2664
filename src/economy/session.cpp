/*
 * Compares local calendar days, not elapsed hours, to decide whether this session opens a new day.
 */
#include "economy/session.h"

#include <chrono>

namespace Game {

Session::Session(const Data::SessionSavedData& savedData, const Game::Platform::IClock& clock) : _clock(&clock) {
    const DateTime lastDay = savedData.LastDay == 0 ? clock.Now() - std::chrono::days(5)
                                                    : Game::Platform::FromFileTime(savedData.LastDay);
    _lastDay = Platform::LocalDayOf(clock, lastDay);
    // After a save from today the flag stays false; a later date moves _lastDay to today, so
    // IsNewDay() turns false again.
    if (IsNewDay()) SetNewDay();
}

bool Session::IsNewDay() const { return Platform::LocalDayOf(*_clock, _clock->Now()) > _lastDay; }

void Session::SetNewDay() {
    _isFirstForCurrentDay = true;
    _lastDay = Platform::LocalDayOf(*_clock, _clock->Now());
}

}  // namespace Game
