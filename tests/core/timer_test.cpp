#include "core/timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/application.h"
#include "support/fake_services.h"

namespace {

using namespace std::chrono_literals;

class TimerTest : public ::testing::Test {
protected:
    TimerTest() : app(fakes.Services()), timer(app.CreateObject("timer").AddComponent<Game::Timer>()) {
        subscriptions.push_back(timer->Started.Subscribe([this] { events.push_back("Started"); }));
        subscriptions.push_back(timer->Stoped.Subscribe([this] { events.push_back("Stoped"); }));
        subscriptions.push_back(timer->Tick.Subscribe([this](Game::TimeSpan left) {
            events.push_back("Tick " + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(left).count()));
        }));
    }
    Game::DateTime Now() const { return fakes.clock.Now(); }

    Game::Testing::FakeServices fakes;
    engine::Application app;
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

    // Frame time is ignored: only the clock counts.
    app.Frame(100.0f);
    fakes.clock.Advance(4s);
    app.Frame(0.0f);
    fakes.clock.Advance(6s);
    app.Frame(0.0f);  // exactly at the end: one more tick, with nothing left
    fakes.clock.Advance(1ns);
    app.Frame(0.0f);
    app.Frame(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Tick 10", "Tick 6", "Tick 0", "Stoped"}));
    EXPECT_FALSE(timer->IsActive());
    EXPECT_EQ(timer->StartTime(), start);
    EXPECT_EQ(timer->EndTime(), start + 10s);
}

TEST_F(TimerTest, AnEndInThePastStopsOnTheNextFrameWithoutATick) {
    timer->StartTimer(Now() - 1s);
    app.Frame(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Stoped"}));
    EXPECT_FALSE(timer->IsActive());
}

TEST_F(TimerTest, StopAlwaysFiresAndRestartingTakesTheNewEnd) {
    timer->Stop();
    app.Frame(0.016f);
    timer->StartTimer(Now() + 5s);
    fakes.clock.Advance(2s);
    timer->StartTimer(Now() + 60s);
    EXPECT_EQ(timer->StartTime(), Now());
    app.Frame(0.016f);
    timer->Stop();
    app.Frame(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"Stoped", "Started", "Started", "Tick 60", "Stoped"}));
}

TEST_F(TimerTest, AHiddenTimerDoesNotAdvance) {
    timer->StartTimer(Now() + 5s);
    timer->GameObject().SetActive(false);
    fakes.clock.Advance(10s);
    app.Frame(0.016f);
    EXPECT_TRUE(timer->IsActive());
    timer->GameObject().SetActive(true);
    app.Frame(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Stoped"}));
}

}  // namespace

namespace {

TEST_F(TimerTest, AClockSetBackMovesTheCountdownBackWithIt) {
    timer->StartTimer(Now() + 3s);
    fakes.clock.Jump(-10h);
    app.Frame(0.1f);
    EXPECT_EQ(timer->EndTime() - Now(), 3s);
    fakes.clock.Advance(4s);
    app.Frame(0.1f);
    EXPECT_FALSE(timer->IsActive());
}

}  // namespace
