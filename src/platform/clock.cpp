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
    // system_clock counts nanoseconds in 64 bits, which reaches only from about 1677 to 2262;
    // anything outside is clamped rather than wrapped into a nonsense date. The bounds are
    // compared in file time, so no subtraction can overflow whatever the saved value is.
    using Rep = DateTime::duration;
    const std::int64_t minTicks = std::chrono::duration_cast<Ticks>(Rep::min()).count() / 2;
    const std::int64_t maxTicks = std::chrono::duration_cast<Ticks>(Rep::max()).count() / 2;
    std::int64_t ticks;
    if (fileTime < minTicks + kUnixEpochAsFileTime) {
        ticks = minTicks;
    } else if (fileTime > maxTicks + kUnixEpochAsFileTime) {
        ticks = maxTicks;
    } else {
        ticks = fileTime - kUnixEpochAsFileTime;
    }
    return DateTime(std::chrono::duration_cast<Rep>(Ticks(ticks)));
}

}  // namespace Game::Platform
