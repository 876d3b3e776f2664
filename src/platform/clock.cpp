#include "platform/clock.h"

#include <limits>

namespace Game::Platform {

namespace {
// 1601-01-01 to 1970-01-01 in 100-nanosecond ticks.
constexpr std::int64_t kUnixEpochAsFileTime = 116444736000000000LL;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
}  // namespace

std::int64_t ToFileTime(DateTime time) {
    const auto ticks = std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count();
    if (ticks > std::numeric_limits<std::int64_t>::max() - kUnixEpochAsFileTime)
        return std::numeric_limits<std::int64_t>::max();
    return ticks + kUnixEpochAsFileTime;
}

DateTime FromFileTime(std::int64_t fileTime) {
    // system_clock counts nanoseconds in 64 bits, which reaches only to about 1677..2262;
    // anything outside is clamped rather than wrapped into a nonsense date.
    using Rep = DateTime::duration;
    const auto minTicks = std::chrono::duration_cast<Ticks>(Rep::min()).count() / 2;
    const auto maxTicks = std::chrono::duration_cast<Ticks>(Rep::max()).count() / 2;
    // The subtraction itself would overflow for the oldest file times; they clamp first.
    std::int64_t ticks = fileTime < std::numeric_limits<std::int64_t>::min() + kUnixEpochAsFileTime
                             ? minTicks
                             : fileTime - kUnixEpochAsFileTime;
    if (ticks < minTicks) ticks = minTicks;
    if (ticks > maxTicks) ticks = maxTicks;
    return DateTime(std::chrono::duration_cast<Rep>(Ticks(ticks)));
}

}  // namespace Game::Platform
