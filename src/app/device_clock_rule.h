#pragma once

#include "persistence/records/saved_data.h"
#include "platform/clock.h"

namespace Game {

class GameInfo;

// The device clock cannot mint rewards: when it is set back, every moment the game keeps
// (booster ends, the daily bonus's next claim, the day of the last chest and of the session,
// the save's own moment) moves back by the same amount, so nothing becomes due sooner in real
// time and nothing already earned is taken away. The same holds for a jump either way while
// the game runs, told from real time by the time since start-up.

// At start, before anything is built from the record: the latest time the saved game saw
// (its LatestTime, or its DateSaved for a save of an older version) against the clock now.
// A clock set back beyond the tolerance moves the record's moments back by that much. The
// record's LatestTime becomes the latest time seen on the clock as it now reads. Returns the
// jump applied (zero or negative).
TimeSpan BringToDeviceClock(Data::SavedData& savedData, const Game::Platform::IClock& clock);

// Moves every moment of `savedData` by `jump` (dates that are not set stay 0).
void MoveSavedMoments(Data::SavedData& savedData, TimeSpan jump, const Game::Platform::IClock& clock);

}  // namespace Game
