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
            events.push_back("Tick " + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(left).count()));
        }));
    }
    Game::DateTime Now() const { return clock.Now(); }

    Game::Testing::FakeClock clock;
    Game::Timer ownTimer{clock};
    Game::Timer* timer;
    std::vector<std::string> events;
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
    timer->Stop();
    timer->Advance(0.016f);
    timer->StartTimer(Now() + 5s);
    clock.Advance(2s);
    timer->StartTimer(Now() + 60s);
    EXPECT_EQ(timer->StartTime(), Now());
    timer->Advance(0.016f);
    timer->Stop();
    timer->Advance(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"Stoped", "Started", "Started", "Tick 60", "Stoped"}));
}

TEST_F(TimerTest, AClockSetBackMovesTheCountdownBackWithIt) {
    timer->StartTimer(Now() + 3s);
    clock.Jump(-10h);
    timer->Advance(0.1);
    EXPECT_EQ(timer->EndTime() - Now(), 3s);
    clock.Advance(4s);
    timer->Advance(0.1);
    EXPECT_FALSE(timer->IsActive());
}

}  // namespace
