/*
 * Drives the per-frame expiry check over a whole booster collection and follows its effect into
 * boosted prices. Advance walks the boosters and ends those whose time is up by the clock, which
 * raises their events; a booster group hears that and announces its new multiplier. Quiet tells
 * how long Advance can be skipped without missing an end. A collection made from empty saved data
 * starts with four flagged boosters that end at once, so a test that wants a clean start advances
 * once first.
 */
#include "boosters/tracker_ads_booster.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "boosters/booster_collection.h"
#include "boosters/scn_booster_value.h"
#include "support/fake_clock.h"

namespace Game {
namespace {

using namespace std::chrono_literals;

class TrackerAdsBoosterTest : public ::testing::Test {
protected:
    Testing::FakeClock clock;
    // Members are initialized in the order they are declared: the clock must come before the
    // collection, and both before the tracker, which takes references to them in its constructor
    // call.
    BoosterCollection boosters{Data::BoosterCollectionSavedData{}, clock};
    TrackerAdsBooster tracker{boosters, clock};
};

TEST_F(TrackerAdsBoosterTest, ExpiredCoinBoosterDropsSellPricesWithinOneAdvance) {
    tracker.Advance(0.016);  // the start boosters end "now": the first advance clears their flags

    TemporaryBooster& coin = boosters.GetItem(BoosterType::Coin);
    ScnBoosterValue first(ScientificNotation(50.0));
    ScnBoosterValue second(ScientificNotation(8.0));
    first.BoosterGroup().Add(coin);
    // Both values share one booster, so a single expiry has to reach both groups.
    second.BoosterGroup().Add(coin);
    coin.Add(1min);
    // The running coin booster doubles the price: 50 becomes 100, and drops back to 50 when it
    // ends.
    EXPECT_DOUBLE_EQ(first.Value().ToDouble(), 100.0);

    std::vector<double> firstChanges;
    std::vector<double> secondChanges;
    auto a = first.BoosterGroup().Changed.Subscribe([&](double m) { firstChanges.push_back(m); });
    auto b = second.BoosterGroup().Changed.Subscribe([&](double m) { secondChanges.push_back(m); });

    clock.Advance(59s);
    tracker.Advance(0.016);
    EXPECT_TRUE(firstChanges.empty());

    clock.Advance(1s);  // end time reached: no longer later than now
    tracker.Advance(0.016);
    // The repeated advance must add nothing; the lists below would otherwise hold a second 1.0.
    tracker.Advance(0.016);
    EXPECT_EQ(firstChanges, std::vector<double>{1.0});
    EXPECT_EQ(secondChanges, std::vector<double>{1.0});
    EXPECT_DOUBLE_EQ(first.Value().ToDouble(), 50.0);
    EXPECT_FALSE(coin.IsFlagged());
}

TEST_F(TrackerAdsBoosterTest, EachBoosterEndsOnItsOwnAdvance) {
    boosters.GetItem(BoosterType::Research).Add(10s);
    boosters.GetItem(BoosterType::Knowledge).Add(30s);
    std::vector<BoosterType> ended;
    std::vector<Subscription> subs;
    for (TypedTemporaryBooster& booster : boosters)
        subs.push_back(booster.ActiveChanged.Subscribe([&ended, &booster](bool active) {
            // The handler refers to the booster after the loop has moved on, so the booster must
            // stay at its address for as long as the subscription lives.
            if (!active) ended.push_back(booster.Type());
        }));

    tracker.Advance(0.016);
    // Research and Knowledge were extended before this walk, so just the two boosters left with
    // their starting end time finish here. At 20 s Research (10 s) is over, at 40 s Knowledge (30
    // s).
    EXPECT_EQ(ended, (std::vector<BoosterType>{BoosterType::Coin, BoosterType::AutoTrade}));
    clock.Advance(20s);
    tracker.Advance(0.016);
    clock.Advance(20s);
    tracker.Advance(0.016);
    EXPECT_EQ(ended, (std::vector<BoosterType>{BoosterType::Coin, BoosterType::AutoTrade, BoosterType::Research,
                                               BoosterType::Knowledge}));
}

TEST_F(TrackerAdsBoosterTest, ABoosterCreatedByAnExpiryHandlerIsCheckedInTheSameWalk) {
    std::vector<BoosterType> ended;
    std::vector<Subscription> subs;
    auto watch = [&](TypedTemporaryBooster& booster) {
        subs.push_back(booster.ActiveChanged.Subscribe([&ended, &booster](bool active) {
            if (!active) ended.push_back(booster.Type());
        }));
    };
    for (TypedTemporaryBooster& booster : boosters) watch(booster);
    // The coin booster's end asks for a type the collection lacks, growing it mid-walk.
    subs.push_back(boosters.GetItem(BoosterType::Coin).ActiveChanged.Subscribe([&](bool) {
        // The new booster ends "now" like the starting ones, and watching it here, before the walk
        // gets to it, is what lets its own end be recorded. Growth must leave the existing
        // boosters in place, since handlers hold references to them.
        watch(static_cast<TypedTemporaryBooster&>(boosters.GetItem(BoosterType::Null)));
    }));

    tracker.Advance(0.016);
    EXPECT_EQ(ended, (std::vector<BoosterType>{BoosterType::Coin, BoosterType::Research, BoosterType::Knowledge,
                                               BoosterType::AutoTrade, BoosterType::Null}));
    EXPECT_EQ(boosters.Count(), 5u);
}

// A simulated run moves the game past the advances the tracker calls quiet without making
// them: the quiet span must end before the moment a running booster would expire, and at that
// moment the booster must still end.
TEST_F(TrackerAdsBoosterTest, QuietUntilTheFirstRunningBoosterIsDue) {
    tracker.Advance(0.016);
    EXPECT_EQ(tracker.Quiet(0.016).Until, DateTime::max()) << "nothing runs, nothing can end";
    boosters.GetItem(BoosterType::Knowledge).Add(30s);
    boosters.GetItem(BoosterType::Research).Add(10s);
    // Research was granted last but is due first, so the span must follow the earliest end and not
    // the order of grants.
    const DateTime researchEnd = boosters.GetItem(BoosterType::Research).EndTime();
    const QuietSpan span = tracker.Quiet(0.016);
    EXPECT_LT(span.Until, researchEnd);

    clock.Set(span.Until);  // the last quiet moment: nothing ends
    // The step of 0.016 s reaches past the end, which is one tick away, but expiry goes by the
    // clock and the booster stays flagged.
    tracker.Advance(0.016);
    EXPECT_TRUE(boosters.GetItem(BoosterType::Research).IsFlagged());
    clock.Set(researchEnd);
    tracker.Advance(0.016);
    EXPECT_FALSE(boosters.GetItem(BoosterType::Research).IsFlagged());
    EXPECT_EQ(tracker.Quiet(0.016).Until, boosters.GetItem(BoosterType::Knowledge).EndTime() - TimeSpan(1));
}

}  // namespace
}  // namespace Game
