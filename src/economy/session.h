#pragma once

#include "persistence/records/session_saved_data.h"
#include "platform/clock.h"

namespace Game {

// The calendar day of the current session, and whether this session is the day's first one.
// The daily features ask it whether to start a new day's state.
class Session {
public:
    // A missing day (0, a new game) counts as five days ago, so the first start of a game is
    // the first session of its day.
    Session(const Data::SessionSavedData& savedData, const Platform::IClock& clock);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Local midnight that starts the session's day.
    DateTime LastDay() const { return _lastDay; }
    bool IsFirstForCurrentDay() const { return _isFirstForCurrentDay; }

    // The day changed while the game runs: this session becomes the first of today.
    void SetNewDay();

    Data::SessionSavedData GetData() const { return {Platform::ToFileTime(_lastDay)}; }

private:
    const Platform::IClock* _clock;
    DateTime _lastDay;
    bool _isFirstForCurrentDay = false;
};

}  // namespace Game
