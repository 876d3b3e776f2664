#pragma once

#include "persistence/records/session_saved_data.h"
#include "platform/clock.h"
#include "platform/local_day.h"

namespace Game {

// The calendar day of the current session, and whether this session is the day's first one.
// The daily features ask it whether to start a new day's state. Days are local calendar
// dates; only a later date is a new day, so a clock set back to an earlier date starts none.
class Session {
public:
    // A missing day (0, a new game) counts as five days ago, so the first start of a game is
    // the first session of its day.
    Session(const Data::SessionSavedData& savedData, const Game::Platform::IClock& clock);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Local midnight that starts the session's day.
    DateTime LastDay() const { return Platform::StartOfLocalDay(*_clock, _lastDay); }
    bool IsFirstForCurrentDay() const { return _isFirstForCurrentDay; }
    // Today's local date is later than the session's day.
    bool IsNewDay() const;

    // The day changed while the game runs: this session becomes the first of today.
    void SetNewDay();
    // The device clock jumped by `jump`: the next day starts no earlier in real time than it
    // would have.
    void MoveTimes(TimeSpan jump) { _lastDay = Platform::MoveLocalDay(*_clock, _lastDay, jump); }

    Data::SessionSavedData GetData() const { return {Game::Platform::ToFileTime(LastDay())}; }

private:
    const Game::Platform::IClock* _clock;
    Platform::LocalDay _lastDay;
    bool _isFirstForCurrentDay = false;
};

}  // namespace Game
