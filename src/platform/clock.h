#pragma once

#include <chrono>
#include <cstdint>

namespace Game {

// An instant on the wall clock. Local dates ("today") and the saved file times are derived
// from it through the clock, which knows the local time zone.
// Counted in nanoseconds in every build: the system clock's own unit is the library's choice
// (libstdc++ counts nanoseconds, the web build's libc++ microseconds), and the game's times,
// their sums and their roundings must be the same numbers in both.
using TimeSpan = std::chrono::nanoseconds;
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

namespace Platform {

class IClock {
public:
    virtual ~IClock() = default;
    // The current instant.
    virtual DateTime Now() const = 0;
    // The instant of the local midnight that starts the day containing `time`.
    virtual DateTime LocalDate(DateTime time) const = 0;
    DateTime Today() const { return LocalDate(Now()); }
    // Offset of local time from UTC at `time` (positive east of Greenwich).
    virtual std::chrono::seconds UtcOffset(DateTime time) const = 0;
    // Seconds since the application started; never goes backwards.
    virtual double RealtimeSinceStartup() const = 0;
};

// File time: 100-nanosecond intervals since 1601-01-01 00:00 UTC. Both directions are exact
// for instants representable in both forms; out-of-range values are clamped.
std::int64_t ToFileTime(DateTime time);
DateTime FromFileTime(std::int64_t fileTime);

}  // namespace Platform
}  // namespace Game
