#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace Game::Platform {

// A local calendar date as a count of days since 1970-01-01 (the date, not an instant: the
// same day number names the same date in every time zone). The daily features compare these,
// so a flight across time zones or a daylight-saving change on the same local day is still
// that day.
using LocalDay = std::int32_t;

// The local date `time` falls on, in the clock's time zone at that instant.
LocalDay LocalDayOf(const IClock& clock, DateTime time);
// The instant the local day `day` starts (its local midnight, or the first local instant of
// the day when midnight itself was skipped by a daylight-saving change).
DateTime StartOfLocalDay(const IClock& clock, LocalDay day);

// Moves a "done on `day`" date along with a jump of the device clock: the next day starts, on
// the moved clock, no earlier in real time than it did before the jump. The device only has
// midnights, so the new date is the one whose next day starts at the first midnight at or
// after the moved moment; the day after may thus come up to a day later, never sooner.
LocalDay MoveLocalDay(const IClock& clock, LocalDay day, TimeSpan jump);

// Adds `span` to `time` without wrapping past either end of what a DateTime can hold.
DateTime AddSaturating(DateTime time, TimeSpan span);

}  // namespace Game::Platform
