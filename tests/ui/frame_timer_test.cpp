#include "ui/frame_timer.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/application.h"
#include "engine/game_object.h"
#include "support/fake_services.h"

namespace {

using namespace std::chrono_literals;

// A screen's countdown runs with its object: a hidden card does not end its countdown until
// it is shown again.
TEST(FrameTimerTest, CountsDownEachFrameOnlyWhileShown) {
    Game::Testing::FakeServices fakes;
    engine::Application app(fakes.Services());
    auto* frameTimer = app.CreateObject("timer").AddComponent<QuelLibrary::UI::FrameTimer>();
    Game::Timer& timer = frameTimer->Timer();
    int stops = 0;
    Game::Subscription stopped = timer.Stoped.Subscribe([&] { ++stops; });

    timer.StartTimer(fakes.clock.Now() + 5s);
    frameTimer->GameObject().SetActive(false);
    fakes.clock.Advance(10s);
    app.Frame(0.016f);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(stops, 0);
    frameTimer->GameObject().SetActive(true);
    app.Frame(0.016f);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(stops, 1);
}

}  // namespace
