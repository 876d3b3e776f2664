/*
 * Checks a hand-driven clock and the parser for UTC time texts. The clock has to add up frame
 * steps without drift and keep its displayed time apart from the time since startup, which a shift
 * must not touch. The parser has to return an empty result for text that is not a real time in the
 * exact form.
 */
#include "platform/scripted_clock.h"

#include <gtest/gtest.h>

namespace Game::Platform {
namespace {

using namespace std::chrono_literals;

const DateTime Start = DateTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 10)) + 17h;

TEST(ScriptedClock, FramesAddUpExactlyAndOnlyASetClockLeavesTheTimeSinceStartAlone) {
    ScriptedClock clock(Start);
    for (int frame = 0; frame < 3600 * 60; ++frame) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), Start + 1h) << "an hour of frames is an hour to the tick";
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 3600.0);
    clock.Shift(-36000);
    EXPECT_EQ(clock.Now(), Start + 1h - 10h);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 3600.0) << "a clock set back is no time passing";
    // Neither a negative nor an infinite step moves the clock: it stays where the ten-hour shift
    // left it, at Start + 1h - 10h = Start - 9h.
    clock.Advance(-5);
    clock.Advance(std::numeric_limits<double>::infinity());
    EXPECT_EQ(clock.Now(), Start - 9h) << "time never runs back by passing";
}

TEST(ScriptedClock, ReadsOnlyWholeUtcTimes) {
    EXPECT_EQ(ParseUtcTime("2026-03-10T17:00:00Z"), Start);
    EXPECT_EQ(ParseUtcTime("2024-02-29T23:59:59Z"),
              DateTime(std::chrono::sys_days(std::chrono::year(2024) / 2 / 29)) + 23h + 59min + 59s);
    for (const char* bad : {"2026-03-10T17:00:00", "2026-03-10 17:00:00Z", "2026-02-30T10:00:00Z",
                            "2026-03-10T24:00:00Z", "2026-03-10T17:00:00Z ", "", "1969-12-31T23:59:59Z",
                            "2026-3-10T17:00:00Z"})
        EXPECT_FALSE(ParseUtcTime(bad).has_value()) << bad;
}

}  // namespace
}  // namespace Game::Platform
