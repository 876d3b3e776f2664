#include "core/device_clock_watch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "support/fake_clock.h"

namespace Game {
namespace {

using namespace std::chrono_literals;

// One frame's change: the wall clock set by `jump` and real time run on by `passed`.
struct Step {
    TimeSpan jump;
    TimeSpan passed;
    TimeSpan expected;
};

TEST(DeviceClockWatchTest, WhileRunningAJumpIsToldFromTimePassingWhicheverWayItGoes) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"time passing", {{0s, 1h, 0s}, {0s, 10min, 0s}}},
        {"set back 10 h", {{-10h, 0s, -10h}, {0s, 1min, 0s}}},
        {"set forward a day while a minute passes", {{24h, 1min, 24h}}},
        {"a small correction either way", {{-30s, 1s, 0s}, {45s, 1s, 0s}}},
        // Small steps back add up: the third passes the tolerance, and counts whole.
        {"small steps back", {{-25s, 0s, 0s}, {-25s, 0s, 0s}, {-25s, 0s, -75s}, {-25s, 0s, 0s}}},
        {"set back, then forward again", {{-24h, 0s, -24h}, {24h, 0s, 24h}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::FakeClock clock;
        DeviceClockWatch watch(clock, clock.Now());
        for (const Step& step : c.steps) {
            clock.Jump(step.jump);
            clock.Advance(step.passed);
            EXPECT_EQ(watch.Check(), step.expected);
        }
    }
}

TEST(DeviceClockWatchTest, AcrossAResumeOnlyAClockSetBackPastTheLatestTimeSeenIsAJump) {
    Testing::FakeClock clock;
    DeviceClockWatch watch(clock, clock.Now());
    // Away (no real time counted) with the clock set forward: time away, not a jump.
    clock.Jump(3h);
    EXPECT_EQ(watch.Resume(), TimeSpan::zero());
    EXPECT_EQ(watch.LatestSeen(), clock.Now());
    // A little earlier than the latest seen is drift.
    clock.Jump(-40s);
    EXPECT_EQ(watch.Resume(), TimeSpan::zero());
    // Set back further: the jump is counted from the latest time seen, the 40 s included.
    clock.Jump(-2h);
    EXPECT_EQ(watch.Resume(), -(2h + 40s));
    EXPECT_EQ(watch.LatestSeen(), clock.Now());
    // The saved latest time of an earlier run counts the same way.
    EXPECT_EQ(DeviceClockWatch::JumpBack(clock.Now() + 30 * 24h, clock.Now()), -30 * 24h);
    EXPECT_EQ(DeviceClockWatch::JumpBack(clock.Now() - 30 * 24h, clock.Now()), TimeSpan::zero());
}

}  // namespace
}  // namespace Game
