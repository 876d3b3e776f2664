/*
 * Drives a countdown timer with a fake clock and compares the events it fires, in order, with the
 * expected list. The fixture's handlers turn each event into a string, so one comparison covers
 * order, count and the time left. Time passes only when a test moves the clock, and the timer
 * notices it at the next Advance call. The last test uses its own timer, because the fixture's
 * Tick subscription would count as a watcher.
 */
#include "core/timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/fake_clock.h"

namespace {

using namespace std::chrono_literals;

class TimerTest : public ::testing::Test {
protected:
    TimerTest() : timer(&ownTimer) {
        subscriptions.push_back(timer->Started.Subscribe([this] { events.push_back("Started"); }));
        subscriptions.push_back(timer->Stoped.Subscribe([this] { events.push_back("Stoped"); }));
        subscriptions.push_back(timer->Tick.Subscribe([this](Game::TimeSpan left) {
            // The cast drops any fraction of a second.
            events.push_back("Tick " + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(left).count()));
        }));
    }
    Game::DateTime Now() const { return clock.Now(); }

    Game::Testing::FakeClock clock;
    Game::Timer ownTimer{clock};
    Game::Timer* timer;
    std::vector<std::string> events;
    // Declared last, so the handles are destroyed before the events and the timer that the
    // handlers refer to.
    std::vector<Game::Subscription> subscriptions;
};

TEST_F(TimerTest, CountsDownByTheClockAndStopsOnlyPastTheEnd) {
    const Game::DateTime start = Now();
    timer->StartTimer(start + 10s);
    EXPECT_TRUE(timer->IsActive());
    EXPECT_EQ(timer->StartTime(), start);
    EXPECT_EQ(timer->EndTime(), start + 10s);

    // The seconds given are ignored: only the clock counts.
    timer->Advance(100.0f);
    clock.Advance(4s);
    timer->Advance(0.0f);
    clock.Advance(6s);
    timer->Advance(0.0f);  // exactly at the end: one more tick, with nothing left
    // One nanosecond past the end is enough for Stoped, without a tick; the second advance then
    // adds nothing.
    clock.Advance(1ns);
    timer->Advance(0.0f);
    timer->Advance(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Tick 10", "Tick 6", "Tick 0", "Stoped"}));
    EXPECT_FALSE(timer->IsActive());
    EXPECT_EQ(timer->StartTime(), start);
    EXPECT_EQ(timer->EndTime(), start + 10s);
}

TEST_F(TimerTest, AnEndInThePastStopsOnTheNextAdvanceWithoutATick) {
    timer->StartTimer(Now() - 1s);
    timer->Advance(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Stoped"}));
    EXPECT_FALSE(timer->IsActive());
}

TEST_F(TimerTest, StopAlwaysFiresAndRestartingTakesTheNewEnd) {
    // Stop fires even on a timer that was never started, while the advance after it stays silent.
    timer->Stop();
    timer->Advance(0.016f);
    timer->StartTimer(Now() + 5s);
    clock.Advance(2s);
    // Restarting fires Started again with no Stoped between, and the next tick counts 60 from the
    // new start.
    timer->StartTimer(Now() + 60s);
    EXPECT_EQ(timer->StartTime(), Now());
    timer->Advance(0.016f);
    timer->Stop();
    timer->Advance(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"Stoped", "Started", "Started", "Tick 60", "Stoped"}));
}

TEST_F(TimerTest, AClockSetBackMovesTheCountdownBackWithIt) {
    timer->StartTimer(Now() + 3s);
    // The end moves back too, so 3 seconds remain instead of ten hours and 3 seconds.
    clock.Jump(-10h);
    timer->Advance(0.1);
    EXPECT_EQ(timer->EndTime() - Now(), 3s);
    clock.Advance(4s);
    timer->Advance(0.1);
    EXPECT_FALSE(timer->IsActive());
}

// A countdown nobody watches only waits for its end, so a simulated run may pass over the
// advances before it; one whose ticks are shown is never skipped, and a stopped one never ends.
TEST(TimerQuietTest, AnUnwatchedCountdownIsQuietUntilItsEnd) {
    Game::Testing::FakeClock clock;
    Game::Timer timer(clock);
    EXPECT_EQ(timer.Quiet(0.016).Advances, Game::QuietSpan::Unbounded);
    timer.StartTimer(clock.Now() + 3s);
    const Game::QuietSpan span = timer.Quiet(0.016);
    EXPECT_EQ(span.Until, timer.EndTime());
    int stops = 0;
    auto stopped = timer.Stoped.Subscribe([&stops] { ++stops; });
    clock.Set(span.Until);
    timer.Advance();
    EXPECT_EQ(stops, 0) << "still quiet at the end itself";
    // The smallest step of the time type takes the clock past the end.
    clock.Advance(Game::TimeSpan(1));
    timer.Advance();
    EXPECT_EQ(stops, 1);

    timer.StartTimer(clock.Now() + 3s);
    auto watched = timer.Tick.Subscribe([](Game::TimeSpan) {});
    EXPECT_EQ(timer.Quiet(0.016).Advances, 0);
}

}  // namespace
