#pragma once

#include <chrono>

namespace Game {

// An instant on the wall clock. Local dates ("today") and the saved file times are derived
// from it through the clock, which knows the local time zone.
// Counted in nanoseconds in every build: the system clock's own unit is the library's choice
// (libstdc++ counts nanoseconds, the web build's libc++ microseconds), and the game's times,
// their sums and their roundings must be the same numbers in both.
using TimeSpan = std::chrono::nanoseconds;
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

}  // namespace Game
