#pragma once

#include <chrono>
#include <cstdint>

#include "platform/time/date_time.h"

namespace Game::Platform {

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

}  // namespace Game::Platform
