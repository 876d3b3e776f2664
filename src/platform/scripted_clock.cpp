/*
 * Moves a simulated clock in whole ticks and parses UTC timestamps. Advance adds one identical
 * step to wall time and elapsed time, keeping the rounding remainder for its next call, while
 * Shift moves wall time alone.
 */
#include "platform/scripted_clock.h"

#include <cmath>
#include <cstdio>

namespace Game::Platform {

namespace {

// Rounds to the nearest tick and leaves the signed remainder in `carry`: with nanosecond ticks,
// 1/60 s gives 16666667 and carries about -0.33.
TimeSpan WholeTicks(double seconds, double& carry) {
    const double ticks = seconds * static_cast<double>(TimeSpan::period::den) / TimeSpan::period::num + carry;
    const double whole = std::round(ticks);
    carry = ticks - whole;
    return TimeSpan(static_cast<TimeSpan::rep>(whole));
}

}  // namespace

void ScriptedClock::Advance(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    const TimeSpan step = WholeTicks(seconds, _carry);
    _realtime += step;
    _now += step;
}

void ScriptedClock::Shift(double seconds) {
    if (!std::isfinite(seconds)) return;
    // A throwaway carry, so the remainder Advance keeps is not disturbed.
    double carry = 0.0;
    _now += WholeTicks(seconds, carry);
}

std::optional<DateTime> ParseUtcTime(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int used = 0;
    // %n is not counted among the six and is stored only once the Z has matched.
    if (text.size() != 20 ||
        std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2dZ%n", &year, &month, &day, &hour, &minute, &second,
                    &used) != 6 ||
        used != 20)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    if (!date.ok() || year < 1970 || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    return DateTime(std::chrono::sys_days(date)) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

}  // namespace Game::Platform
