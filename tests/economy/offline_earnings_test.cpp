/*
 * Checks what a player is paid for time away, from measuring the absence to the money in the
 * wallet. OfflineEarnings turns a save moment into counted seconds and a reward, and
 * MeasureAbsence adds that reward to the PendingOfflineEarnings shared with the fixture. Open
 * shows the pending offer in a window and reports the end through Closed, while
 * OfflineEarningsPayout takes the offer and pays it. A fake clock and a fake window make time and
 * closing happen on demand.
 */
#include "economy/offline_earnings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/game_currency.h"
#include "economy/economy_fixture.h"
#include "economy/offline_earnings_payout.h"
#include "support/fake_clock.h"
#include "ui/window_animation.h"

namespace Game {
namespace {

using namespace std::chrono_literals;

// Raises its events within the call itself, so a test sees the effect of opening or closing on the
// next line.
class FakeAnimation final : public QuelLibrary::UI::IWindowAnimation {
public:
    void Open() override { Opened.Invoke(); }
    void Close() override {
        Closing.Invoke();
        Closed.Invoke();
    }
};

// Keeps a copy of the reward at the moment of opening, so a test can tell both whether a window
// was shown and what it offered.
class FakeWindow final : public IOfflineEarningsWindow {
public:
    Event<>& WindowClosed() override { return animation.Closed; }
    void Open(PendingOfflineEarnings& offer) override {
        shown.push_back(offer.Reward());
        animation.Open();
    }
    FakeAnimation animation;
    std::vector<OfflineEarnings::RewardData> shown;
};

// Factory 1 at level 2 (6 coins a cycle), knowledge 1 at level 1 (5 points), research level 2.
class OfflineEarningsTest : public ::testing::Test {
protected:
    // What is measured lands in the fixture's pending offer, so absences add up there until it is
    // taken.
    OfflineEarnings Make() {
        return OfflineEarnings(clock, economy.factories, economy.knowledges, economy.researches.ResearchLevel(),
                               pending, window);
    }
    // A negative span gives a save moment ahead of the clock, which is how a clock set back is
    // played out.
    std::int64_t SavedAgo(TimeSpan away) const { return Game::Platform::ToFileTime(clock.Now() - away); }

    Testing::FakeClock clock;
    Testing::SmallEconomy economy{{{1, 2}}, {{1, 1, 0}}, 2};
    PendingOfflineEarnings pending;
    FakeWindow window;
};

// Under 60 seconds counts as nothing, from there on the whole absence counts, and 7200 is the
// ceiling. 61 seconds therefore give 61 and not 1, and 72 hours give 7200.
TEST_F(OfflineEarningsTest, TimeAwayCountsFromAMinuteUpToTwoHours) {
    struct Case {
        const char* name;
        TimeSpan away;
        double seconds;
    };
    for (const Case& c :
         {Case{"59 seconds", 59s, 0}, Case{"exactly a minute", 60s, 60}, Case{"61 seconds", 61s, 61},
          Case{"30 minutes", 30min, 1800}, Case{"three days", 72h, 7200},
          Case{"clock set back an hour", -1h, 0}, Case{"clock set back a year", -24h * 365, 0}}) {
        SCOPED_TRACE(c.name);
        const OfflineEarnings earnings = Make();
        EXPECT_EQ(earnings.GetCountSeconds(SavedAgo(c.away)), c.seconds);
    }
}

TEST_F(OfflineEarningsTest, SaveMomentsOutsideTheClocksRangeAreHandledLikeAnyOther) {
    const OfflineEarnings earnings = Make();
    // File time 0 lies centuries back, so it hits the ceiling. The two extremes below would
    // overflow a plain subtraction of ticks, yet must still come out as long ago and as the
    // future.
    EXPECT_EQ(earnings.GetCountSeconds(0), 7200);
    EXPECT_EQ(earnings.GetCountSeconds(std::numeric_limits<std::int64_t>::min()), 7200);
    EXPECT_EQ(earnings.GetCountSeconds(std::numeric_limits<std::int64_t>::max()), 0);
}

TEST_F(OfflineEarningsTest, TheRewardIsFortyPercentOfTheIncomeOfTheTimeAway) {
    struct Case {
        TimeSpan away;
        double coins, knowledgePoints, researchPoints;
    };
    // Two hours pay 48 minutes: 6 × 48 × 12 coins, 5 × 48 × 12 points, 2880 × level 2.
    for (const Case& c :
         {Case{2h, 6 * 48 * 12, 5 * 48 * 12, 2880 * 2}, Case{30min, 6 * 12 * 12, 5 * 12 * 12, 720 * 2},
          Case{5 * 24h, 6 * 48 * 12, 5 * 48 * 12, 2880 * 2}}) {
        // For 30 minutes, 40% of 1800 seconds is 720 seconds or 12 minutes. At 12 cycles a minute
        // that makes 6 × 12 × 12 = 864 coins and 720 knowledge points, and 720 × 2 = 1440 research
        // points.
        const auto reward = Make().CalculateReward(SavedAgo(c.away));
        EXPECT_EQ(reward.MaxSeconds, 7200);
        EXPECT_DOUBLE_EQ(reward.Coins.ToDouble(), c.coins);
        EXPECT_DOUBLE_EQ(reward.KnowledgePoints.ToDouble(), c.knowledgePoints);
        EXPECT_DOUBLE_EQ(reward.ResearchPoints.ToDouble(), c.researchPoints);
    }
}

TEST_F(OfflineEarningsTest, NothingToPayClosesAtOnceWithoutAWindow) {
    for (TimeSpan away : {TimeSpan(59s), TimeSpan(-3h)}) {
        OfflineEarnings earnings = Make();
        int closed = 0;
        auto sub = earnings.Closed.Subscribe([&] { ++closed; });
        EXPECT_FALSE(earnings.MeasureAbsence(SavedAgo(away)));
        // An offer can be made even with nothing to pay, so a caller waiting for Closed is still
        // released by Open.
        ASSERT_TRUE(earnings.TryMakeOffer());
        earnings.Open();
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(window.shown.empty());
    }
}

TEST_F(OfflineEarningsTest, TheOfferEndsWhenTheWindowHasClosedAndOnlyThen) {
    OfflineEarnings earnings = Make();
    ASSERT_TRUE(earnings.MeasureAbsence(SavedAgo(61s)));
    int closed = 0;
    auto sub = earnings.Closed.Subscribe([&] { ++closed; });
    earnings.Open();
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].TotalSeconds, 61);
    // Opening the window must not end the offer: Closed waits for the window's own closing event.
    EXPECT_EQ(closed, 0);
    window.animation.Close();
    EXPECT_EQ(closed, 1);
    window.animation.Close();  // a later use of the same window is not this offer's business
    EXPECT_EQ(closed, 1);
}

TEST_F(OfflineEarningsTest, ThePayoutIsMultipliedAtMostOnceAndPaidOnce) {
    // Priced once at 864 coins, 720 knowledge points and 1440 research points, then paid out anew
    // in each case.
    const auto reward = Make().CalculateReward(SavedAgo(30min));
    struct Case {
        std::vector<int> multipliers;
        double factor;
    };
    // The first multiplier that is accepted stands: 3 then 2 pays three times, not six. A
    // multiplier of 0 leaves the reward as it was instead of wiping it out.
    for (const Case& c : {Case{{}, 1}, Case{{2}, 2}, Case{{3, 2}, 3}, Case{{0}, 1}}) {
        GameCurrency wallet(Data::GameCurrencySavedData{});
        Testing::SmallEconomy fresh{{{1, 2}}, {{1, 1, 0}}, 2};
        PendingOfflineEarnings offer;
        ASSERT_TRUE(offer.Add(reward));
        OfflineEarningsPayout payout(offer, wallet, fresh.researches);
        for (int m : c.multipliers) payout.MultiplyReward(m);
        EXPECT_TRUE(payout.Pay());
        EXPECT_FALSE(offer.HasOffer()) << "taken, nothing is pending";
        EXPECT_FALSE(payout.Pay());
        EXPECT_FALSE(payout.MultiplyReward(2));
        EXPECT_DOUBLE_EQ(wallet.Coins().Value().ToDouble(), 6 * 12 * 12 * c.factor);
        EXPECT_DOUBLE_EQ(wallet.KnowledgePoints().Value().ToDouble(), 5 * 12 * 12 * c.factor);
        // Even tripled, the 4320 points stay below the 100,000 that resource 3 takes, so they can
        // be read back as its current points.
        EXPECT_DOUBLE_EQ(fresh.researches.GetItem(3)->CurrentPoints().ToDouble(), 720 * 2 * c.factor);
    }
}

TEST_F(OfflineEarningsTest, StretchesAwayAddUpToOneOfferOfAtMostTwoHoursAndItIsSavedAsItIs) {
    OfflineEarnings earnings = Make();
    ASSERT_TRUE(earnings.MeasureAbsence(SavedAgo(30min)));
    ASSERT_TRUE(earnings.MeasureAbsence(SavedAgo(1h)));
    // 1800 + 3600 = 5400 seconds, of which 40% is 36 minutes of income.
    EXPECT_EQ(pending.Reward().TotalSeconds, 5400);
    EXPECT_DOUBLE_EQ(pending.Reward().Coins.ToDouble(), 6 * 36 * 12);
    // Only 1800 seconds of room are left, so a quarter of this two-hour absence is added.
    ASSERT_TRUE(earnings.MeasureAbsence(SavedAgo(2h))) << "the part up to the cap is added";
    EXPECT_EQ(pending.Reward().TotalSeconds, 7200);
    EXPECT_DOUBLE_EQ(pending.Reward().Coins.ToDouble(), 6 * 48 * 12);
    EXPECT_DOUBLE_EQ(pending.Reward().ResearchPoints.ToDouble(), 2880 * 2);
    EXPECT_FALSE(earnings.MeasureAbsence(SavedAgo(1h))) << "an offer at the cap takes no more";

    const PendingOfflineEarnings loaded(pending.GetData());
    EXPECT_EQ(loaded.Reward().TotalSeconds, 7200);
    EXPECT_DOUBLE_EQ(loaded.Reward().Coins.ToDouble(), 6 * 48 * 12);
    EXPECT_DOUBLE_EQ(loaded.Reward().KnowledgePoints.ToDouble(), 5 * 48 * 12);
    EXPECT_FALSE(PendingOfflineEarnings(Data::OfflineEarningsSavedData{}).HasOffer()) << "an old save has none";
    // A stored time beyond the cap is cut to 7200 on loading, so a saved record cannot carry a
    // longer offer.
    EXPECT_EQ(PendingOfflineEarnings(Data::OfflineEarningsSavedData{1e9, {}, {}, {}}).Reward().TotalSeconds, 7200);
    pending.Take();
    EXPECT_EQ(pending.GetData().Seconds, 0);
}

}  // namespace
}  // namespace Game
