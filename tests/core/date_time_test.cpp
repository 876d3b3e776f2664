#include <gtest/gtest.h>

#include <cstdint>

#include "platform/clock.h"

namespace Game {
namespace {

// A saved date is a count of 100-ns ticks; reading it and writing it again must give the same
// count in every build. The web build's system clock counts microseconds, so a game time held
// in its unit lost the last digit of every saved date on each load (and the browser's game
// drifted from the native one: the same dates compared differently).
TEST(DateTime, EverySavedTickReadsBackInEveryBuild) {
    constexpr std::int64_t unixEpoch = 116444736000000000LL;
    for (const std::int64_t saved : {unixEpoch + 1, unixEpoch + 7, unixEpoch + std::int64_t{17731440000000003}, unixEpoch - 9}) {
        EXPECT_EQ(Game::Platform::ToFileTime(Game::Platform::FromFileTime(saved)), saved) << saved;
    }
    const DateTime frame = DateTime{} + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(1.0 / 60.0));
    EXPECT_EQ(Game::Platform::ToFileTime(frame), unixEpoch + 166666);
}

}  // namespace
}  // namespace Game
