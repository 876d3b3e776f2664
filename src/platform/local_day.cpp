#include "platform/local_day.h"

#include <limits>

namespace Game::Platform {

namespace {
using Days = std::chrono::days;
}  // namespace

LocalDay LocalDayOf(const IClock& clock, DateTime time) {
    const auto local = std::chrono::floor<Days>(AddSaturating(time, clock.UtcOffset(time)));
    const auto count = local.time_since_epoch().count();
    if (count > std::numeric_limits<LocalDay>::max()) return std::numeric_limits<LocalDay>::max();
    if (count < std::numeric_limits<LocalDay>::min()) return std::numeric_limits<LocalDay>::min();
    return static_cast<LocalDay>(count);
}

DateTime StartOfLocalDay(const IClock& clock, LocalDay day) {
    // A damaged save may hold any day number; a DateTime reaches only about 290 years either
    // side of 1970, so the day is kept well inside that.
    constexpr LocalDay reach = 100000;
    day = day > reach ? reach : (day < -reach ? -reach : day);
    // Local noon of the day is never skipped and never doubled; the clock's own midnight of
    // the day holding it then carries whatever the zone's rules say about that date.
    const DateTime utcNoon = DateTime(std::chrono::duration_cast<TimeSpan>(Days(day) + std::chrono::hours(12)));
    return clock.LocalDate(utcNoon - clock.UtcOffset(utcNoon));
}

LocalDay MoveLocalDay(const IClock& clock, LocalDay day, TimeSpan jump) {
    if (jump == TimeSpan::zero()) return day;
    const DateTime nextDay = StartOfLocalDay(clock, day + 1);
    const DateTime moved = AddSaturating(nextDay, jump);
    // The day holding the instant just before the moved moment: its next day starts at the
    // first midnight at or after that moment.
    return LocalDayOf(clock, moved - TimeSpan(1));
}

DateTime AddSaturating(DateTime time, TimeSpan span) {
    if (span > TimeSpan::zero() && time > DateTime::max() - span) return DateTime::max();
    if (span < TimeSpan::zero() && time < DateTime::min() - span) return DateTime::min();
    return time + span;
}

}  // namespace Game::Platform
