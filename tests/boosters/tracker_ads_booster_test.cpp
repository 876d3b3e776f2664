/*
 * Checks how temporary boosters end and how a timer follows one of them. A tracker component,
 * driven by app frames, walks the booster collection and ends the boosters whose time is up, which
 * in turn changes the multiplier that booster groups apply to their values. The second fixture
 * binds one booster to the timer of a game object and checks when the booster's end time reaches
 * that timer. Tests first advance the fake clock and then run a frame, because the components
 * notice the new time only during a frame.
 */
#include "boosters/tracker_ads_booster.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "boosters/booster_collection.h"
#include "boosters/scn_booster_value.h"
#include "boosters/timer_temporery_booster.h"
#include "core/timer.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "support/fake_services.h"

namespace Game {
namespace {

using namespace std::chrono_literals;

// Rebuilds the plain number from its two parts so that prices compare as doubles: a mantissa of 5
// with an order of 1 gives 50.
double ToDouble(ScientificNotation value) { return value.Mantissa() * std::pow(10.0, value.Order()); }

class TrackerAdsBoosterTest : public ::testing::Test {
protected:
    // Declared first because the app and the collection are both built from it; members are
    // destroyed in reverse order, so it also outlives them.
    Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
    BoosterCollection boosters{Data::BoosterCollectionSavedData{}, fakes.clock};
};

TEST_F(TrackerAdsBoosterTest, ExpiredCoinBoosterDropsSellPricesWithinOneFrame) {
    auto* tracker = app.CreateObject("Boosters").AddComponent<TrackerAdsBooster>();
    tracker->Init(boosters);
    app.Frame(0.016f);  // the start boosters end "now": the first frame clears their flags

    TemporeryBooster& coin = boosters.GetItem(BoosterType::Coin);
    ScnBoosterValue first(ScientificNotation(50.0));
    ScnBoosterValue second(ScientificNotation(8.0));
    first.BoosterGroup().Add(coin);
    second.BoosterGroup().Add(coin);
    // The coin booster now has a minute to run and doubles the base price of 50 to 100.
    coin.Add(1min);
    EXPECT_DOUBLE_EQ(ToDouble(first.Value()), 100.0);

    std::vector<double> firstChanges;
    std::vector<double> secondChanges;
    // Subscribed after the grant, so the doubling is not recorded and the lists hold only what the
    // expiry sends.
    auto a = first.BoosterGroup().Changed.Subscribe([&](double m) { firstChanges.push_back(m); });
    auto b = second.BoosterGroup().Changed.Subscribe([&](double m) { secondChanges.push_back(m); });

    fakes.clock.Advance(59s);
    app.Frame(0.016f);
    EXPECT_TRUE(firstChanges.empty());

    fakes.clock.Advance(1s);  // end time reached: no longer later than now
    // The first of these frames ends the booster and the second finds it already ended, so each
    // group must announce the multiplier 1 just once.
    app.Frame(0.016f);
    app.Frame(0.016f);
    EXPECT_EQ(firstChanges, std::vector<double>{1.0});
    EXPECT_EQ(secondChanges, std::vector<double>{1.0});
    EXPECT_DOUBLE_EQ(ToDouble(first.Value()), 50.0);
    EXPECT_FALSE(coin.IsFlagged());
}

TEST_F(TrackerAdsBoosterTest, EachBoosterEndsOnItsOwnFrame) {
    auto* tracker = app.CreateObject("Boosters").AddComponent<TrackerAdsBooster>();
    tracker->Init(boosters);
    // Granted before the first frame, so these two survive it, while Coin and AutoTrade, which got
    // no extra time, end in it.
    boosters.GetItem(BoosterType::Research).Add(10s);
    boosters.GetItem(BoosterType::Knowledge).Add(30s);
    std::vector<BoosterType> ended;
    std::vector<Subscription> subs;
    for (TypedTemporeryBooster& booster : boosters)
        subs.push_back(booster.ActiveChanged.Subscribe([&ended, &booster](bool active) {
            if (!active) ended.push_back(booster.Type());
        }));

    app.Frame(0.016f);
    EXPECT_EQ(ended, (std::vector<BoosterType>{BoosterType::Coin, BoosterType::AutoTrade}));
    // At 20 s Research (10 s) is over but Knowledge (30 s) is not; the next step reaches 40 s and
    // ends Knowledge too.
    fakes.clock.Advance(20s);
    app.Frame(0.016f);
    fakes.clock.Advance(20s);
    app.Frame(0.016f);
    EXPECT_EQ(ended, (std::vector<BoosterType>{BoosterType::Coin, BoosterType::AutoTrade, BoosterType::Research,
                                               BoosterType::Knowledge}));
}

TEST_F(TrackerAdsBoosterTest, ABoosterCreatedByAnExpiryHandlerIsCheckedInTheSameWalk) {
    app.CreateObject("Boosters").AddComponent<TrackerAdsBooster>()->Init(boosters);
    std::vector<BoosterType> ended;
    std::vector<Subscription> subs;
    // The handler keeps a reference to the booster, so the collection must not move its items when
    // it grows.
    auto watch = [&](TypedTemporeryBooster& booster) {
        subs.push_back(booster.ActiveChanged.Subscribe([&ended, &booster](bool active) {
            if (!active) ended.push_back(booster.Type());
        }));
    };
    for (TypedTemporeryBooster& booster : boosters) watch(booster);
    // The coin booster's end asks for a type the collection lacks, growing it mid-walk.
    subs.push_back(boosters.GetItem(BoosterType::Coin).ActiveChanged.Subscribe([&](bool) {
        // This runs inside the coin booster's own notification. The push into subs may reallocate
        // the vector and move live subscriptions, which works because a moved Subscription keeps
        // its handler.
        watch(static_cast<TypedTemporeryBooster&>(boosters.GetItem(BoosterType::Null)));
    }));

    app.Frame(0.016f);
    EXPECT_EQ(ended, (std::vector<BoosterType>{BoosterType::Coin, BoosterType::Research, BoosterType::Knowledge,
                                               BoosterType::AutoTrade, BoosterType::Null}));
    // The four boosters the collection starts with, plus the one the handler asked for.
    EXPECT_EQ(boosters.Count(), 5u);
}

class TimerTemporeryBoosterTest : public TrackerAdsBoosterTest {
protected:
    // These initialisers run after the base fixture is complete and in this order, since the
    // binding needs the object and the timer reference needs the binding.
    engine::GameObject& view = app.CreateObject("BoosterTimer");
    TimerTemporeryBooster* binding = view.AddComponent<TimerTemporeryBooster>();
    Timer& timer = *binding->GetTimer();
    TemporeryBooster& booster = boosters.GetItem(BoosterType::Coin);
};

TEST_F(TimerTemporeryBoosterTest, UsesTheTimerOfItsObject) {
    EXPECT_EQ(&timer, view.GetComponent<Timer>());
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(TimerTemporeryBoosterTest, RunningBoosterStartsTheTimerWhenShownAndOnEveryGrant) {
    booster.Add(5min);
    binding->Init(booster);  // given while shown: applies at once
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.EndTime(), booster.EndTime());

    // The clock has not moved, so the second grant extends the first to 10 minutes from now, and
    // the binding passes it on without another Init.
    booster.Add(5min);
    EXPECT_EQ(timer.EndTime(), fakes.clock.Now() + 10min);
}

TEST_F(TimerTemporeryBoosterTest, HiddenBindingIgnoresGrantsUntilShownAgain) {
    binding->Init(booster);
    EXPECT_FALSE(timer.IsActive());  // an inactive booster leaves the timer alone

    view.SetActive(false);
    booster.Add(5min);
    EXPECT_FALSE(timer.IsActive());

    // Showing the object makes the binding read the booster's present state, which picks up the
    // grant it missed while hidden.
    view.SetActive(true);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.EndTime(), booster.EndTime());
}

TEST_F(TimerTemporeryBoosterTest, TimerStopsOnTheDeviceClockWhenTheBoosterEnds) {
    booster.Add(2s);
    binding->Init(booster);
    int stops = 0;
    auto sub = timer.Stoped.Subscribe([&] { ++stops; });
    // No tracker is added in this test, so the stop has to come from the timer's own comparison
    // with the clock.
    fakes.clock.Advance(2s);
    app.Frame(0.016f);
    EXPECT_EQ(stops, 0);  // the timer ends only once the clock is strictly past the end
    fakes.clock.Advance(1ms);
    app.Frame(0.016f);
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace Game
