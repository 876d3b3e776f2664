/*
 * Checks how a booster's end time is carried into the timer on the same object. Init hands the
 * binding a booster; from then on the timer is started from the booster when the view is shown and
 * at each grant while it is visible. The booster and the timer read the same fake clock, so their
 * end times can be compared exactly.
 */
#include "ads/timer_temporary_booster.h"

#include <gtest/gtest.h>

#include <chrono>

#include "boosters/booster_collection.h"
#include "core/timer.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "support/fake_services.h"
#include "ui/frame_timer.h"

namespace Game {
namespace {

using namespace std::chrono_literals;

class TimerTemporaryBoosterTest : public ::testing::Test {
protected:
    Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
    BoosterCollection boosters{Data::BoosterCollectionSavedData{}, fakes.clock};
    engine::GameObject& view = app.CreateObject("BoosterTimer");
    // No FrameTimer is added by hand, yet the next line dereferences the binding's timer, so the
    // binding must have one as soon as it is added to the visible view.
    QuelLibrary::Ads::TimerTemporaryBooster* binding = view.AddComponent<QuelLibrary::Ads::TimerTemporaryBooster>();
    Timer& timer = *binding->GetTimer();
    TemporaryBooster& booster = boosters.GetItem(BoosterType::Coin);
};

TEST_F(TimerTemporaryBoosterTest, UsesTheTimerOfItsObject) {
    EXPECT_EQ(&timer, &view.GetComponent<QuelLibrary::UI::FrameTimer>()->Timer());
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(TimerTemporaryBoosterTest, RunningBoosterStartsTheTimerWhenShownAndOnEveryGrant) {
    booster.Add(5min);
    binding->Init(booster);  // given while shown: applies at once
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.EndTime(), booster.EndTime());

    // Grants add up: the clock has not moved, so 5 + 5 minutes end 10 minutes from now.
    booster.Add(5min);
    EXPECT_EQ(timer.EndTime(), fakes.clock.Now() + 10min);
}

TEST_F(TimerTemporaryBoosterTest, HiddenBindingIgnoresGrantsUntilShownAgain) {
    binding->Init(booster);
    EXPECT_FALSE(timer.IsActive());  // an inactive booster leaves the timer alone

    view.SetActive(false);
    booster.Add(5min);
    EXPECT_FALSE(timer.IsActive());

    // No grant follows the hidden one, so showing the view must itself read the booster's current
    // end.
    view.SetActive(true);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.EndTime(), booster.EndTime());
}

TEST_F(TimerTemporaryBoosterTest, TimerStopsOnTheDeviceClockWhenTheBoosterEnds) {
    booster.Add(2s);
    binding->Init(booster);
    int stops = 0;
    auto sub = timer.Stoped.Subscribe([&] { ++stops; });
    fakes.clock.Advance(2s);
    app.Frame(0.016f);
    EXPECT_EQ(stops, 0);  // the timer ends only once the clock is strictly past the end
    fakes.clock.Advance(1ms);
    app.Frame(0.016f);
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace Game
