#include "platform/system_clock.h"

#include <ctime>

namespace Game::Platform {

SystemClock::SystemClock() : _started(std::chrono::steady_clock::now()) {}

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

double SystemClock::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
}

}  // namespace Game::Platform
