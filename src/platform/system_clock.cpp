#include "platform/system_clock.h"

#include <algorithm>
#include <ctime>

#include <time.h>

namespace Game::Platform {

namespace {

// Seconds on a clock no setting moves. Where the system has one, it is the clock that keeps
// counting while the machine sleeps: the game holds the wall clock against it to tell a
// clock set by the player from time passing, and a night with the lid closed is time passing.
double UnsettableSeconds() {
#if defined(CLOCK_BOOTTIME)
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : _started(UnsettableSeconds()) {}

DateTime SystemClock::Now() const { return std::chrono::system_clock::now(); }

DateTime SystemClock::LocalDate(DateTime time) const {
    const auto seconds = static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;  // let mktime find whether midnight itself was summer time
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::chrono::seconds SystemClock::UtcOffset(DateTime time) const {
    const auto seconds = static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

double SystemClock::RealtimeSinceStartup() const { return std::max(0.0, UnsettableSeconds() - _started); }

}  // namespace Game::Platform
