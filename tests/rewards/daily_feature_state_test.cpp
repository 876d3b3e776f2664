/*
 * Exercises three daily rewards, the bonus, the free chest and the offer, against a clock the
 * tests move by hand. Each object is built from its saved record, changed by claims or
 * impressions, and compared through GetData, so loading rules and state changes are checked
 * together. The bonus waits a span of time, the chest goes by calendar day, and the offer asks a
 * Session whether this is the first one of the day. Counters stop at the largest int.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <vector>

#include "economy/session.h"
#include "rewards/daily_bonus_collection.h"
#include "rewards/daily_offer.h"
#include "rewards/free_daily_chest.h"
#include "support/fake_clock.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Platform::ToFileTime;

TEST(DailyBonusCollectionTest, TheNextClaimDateLoadsFromTheRecord) {
    Testing::FakeClock clock;
    const DateTime now = clock.Now();
    struct Case {
        const char* name;
        std::int64_t saved;
        DateTime expected;
    };
    // One wait is 480 minutes, or 8 hours, so a date 7 hours ahead is kept and one 90 days ahead
    // is pulled back to now + 8h. A saved 0 means no date yet.
    for (const Case& c : {Case{"new game waits 20 minutes", 0, now + 20min},
                          Case{"a passed date stays", ToFileTime(now - 3h), now - 3h},
                          Case{"a date within one wait stays", ToFileTime(now + 7h), now + 7h},
                          Case{"a clock set back cannot block longer than one wait",
                               ToFileTime(now + 90 * 24h), now + 480min}}) {
        SCOPED_TRACE(c.name);
        DailyBonusCollection bonus(Data::DailyBonusSavedData{9, 3, c.saved}, clock);
        EXPECT_EQ(bonus.DateNextRecive(), c.expected);
        // Only the date may be corrected on loading; the counters 9 and 3 pass through unchanged.
        EXPECT_EQ(bonus.GetData(), (Data::DailyBonusSavedData{9, 3, ToFileTime(c.expected)}));
    }
}

TEST(DailyBonusCollectionTest, AClaimCountsAndWaitsEightHoursAResetOnlyClearsTheCycle) {
    Testing::FakeClock clock;
    DailyBonusCollection bonus(Data::DailyBonusSavedData{}, clock);
    std::vector<int> changes;
    auto sub = bonus.Changed.Subscribe([&](DailyBonusCollection& b) { changes.push_back(b.DaysReceived()); });

    clock.Advance(30min);
    bonus.OnBonusRecived();
    // The second claim comes while the first one's wait is running and still counts:
    // OnBonusRecived does not test the date. The waits do not add up either, since each claim sets
    // the date to now + 8h.
    bonus.OnBonusRecived();
    EXPECT_EQ(bonus.DateNextRecive(), clock.Now() + 8h);
    const DateTime next = bonus.DateNextRecive();
    bonus.ResetDays();

    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(bonus.TotalDaysReceived(), 2);
    // ResetDays leaves the total and the date alone, so starting a new cycle does not shorten the
    // current wait.
    EXPECT_EQ(bonus.DateNextRecive(), next);
}

TEST(FreeDailyChestTest, ANewGameHasTheFirstChestReadyAndTheCounterAtOne) {
    Testing::FakeClock clock;
    struct Case {
        Data::FreeDailyChestSavedData saved;
        int expectedDay;
    };
    // A day below 1 loads as 1, while 6 is kept. With no saved date, the last taking is placed
    // five days before now.
    for (const Case& c : {Case{{0, 0}, 1}, Case{{0, -4}, 1}, Case{{0, 6}, 6}}) {
        FreeDailyChest chest(c.saved, clock);
        EXPECT_EQ(chest.Day(), c.expectedDay);
        EXPECT_EQ(chest.DateDayRecived(), clock.Now() - 5 * 24h);
        // Read the result by what it checks: it is false while a chest is waiting and true once
        // today's chest has been taken.
        EXPECT_FALSE(chest.IsAvailableToday());
    }
}

TEST(FreeDailyChestTest, TakenAtMidnightMinusOneIsReadyAgainAfterMidnight) {
    Testing::FakeClock clock;
    // One minute before midnight, so the two-minute step below crosses into the next day.
    clock.Set(clock.Today() + 23h + 59min);
    FreeDailyChest chest(Data::FreeDailyChestSavedData{}, clock);
    int recived = 0;
    auto sub = chest.Recived.Subscribe([&] { ++recived; });

    chest.Recive();
    EXPECT_TRUE(chest.IsAvailableToday());
    EXPECT_EQ(chest.Day(), 2);
    EXPECT_EQ(recived, 1);
    // The record stores the midnight that began the day, not 23:59. That is why the chest is ready
    // again two minutes later rather than after 24 hours.
    EXPECT_EQ(chest.GetData(), (Data::FreeDailyChestSavedData{ToFileTime(clock.Today()), 2}));

    clock.Advance(2min);
    EXPECT_FALSE(chest.IsAvailableToday());
    FreeDailyChest reloaded(chest.GetData(), clock);
    EXPECT_EQ(reloaded.DateDayRecived(), clock.Today() - 24h);
    EXPECT_EQ(reloaded.Day(), 2);
}

TEST(DailyOfferTest, LoadingKeepsTodaysFlagsUnlessTheSessionIsTheFirstOfTheDay) {
    Testing::FakeClock clock;
    // The fields are step, impressions, offer number, received flag and shown flag.
    const Data::DailyOfferSavedData saved{4, 3, 2, true, true};
    Session sameDay(Data::SessionSavedData{ToFileTime(clock.Today())}, clock);
    Session newDay(Data::SessionSavedData{ToFileTime(clock.Today() - 24h)}, clock);

    DailyOffer continued(sameDay, saved);
    // The offer number 2 is not restored and comes back as 0, even within the same day; step and
    // impressions survive.
    EXPECT_EQ(continued.GetData(), (Data::DailyOfferSavedData{4, 3, 0, true, true}));
    DailyOffer fresh(newDay, saved);
    // On the first session of a day just the two flags are cleared as well, so the player stays on
    // step 4.
    EXPECT_EQ(fresh.GetData(), (Data::DailyOfferSavedData{4, 3, 0, false, false}));
    DailyOffer newPlayer(newDay, Data::DailyOfferSavedData{});
    EXPECT_EQ(newPlayer.Step(), 2);
}

TEST(DailyOfferTest, ImpressionsBuyingAndStepChanges) {
    Testing::FakeClock clock;
    Session session(Data::SessionSavedData{}, clock);
    DailyOffer offer(session, Data::DailyOfferSavedData{3, 0, 0, false, false});
    int recived = 0;
    auto sub = offer.Recived.Subscribe([&] { ++recived; });

    offer.SetOfferNumber(2);
    offer.AddImpression();
    offer.AddImpression();
    // Impressions and offer number are both 2 here, the first from two AddImpression calls, the
    // second from SetOfferNumber.
    EXPECT_EQ(offer.GetData(), (Data::DailyOfferSavedData{3, 2, 2, false, true}));
    offer.Recive();
    // Buying moves on to the next step and clears the impressions and the offer number, but the
    // shown flag stays set until the new day.
    EXPECT_EQ(offer.GetData(), (Data::DailyOfferSavedData{4, 0, 0, true, true}));
    EXPECT_EQ(recived, 1);
    offer.SetNewDay();
    EXPECT_EQ(offer.GetData(), (Data::DailyOfferSavedData{4, 0, 0, false, false}));
    offer.SetOfferNumber(1);
    offer.AddImpression();
    offer.StepChange(3);
    // StepChange also clears the impressions and the offer number, yet leaves the flags as they
    // are.
    EXPECT_EQ(offer.GetData(), (Data::DailyOfferSavedData{3, 0, 0, false, true}));
}

// A damaged save can hold a counter at the largest int; taking the next day or offer keeps it
// there instead of wrapping round to a negative day.
TEST(DailyFeatureCountersTest, CountersAtTheLargestIntStayThere) {
    constexpr int top = std::numeric_limits<int>::max();
    Testing::FakeClock clock;
    DailyBonusCollection bonus(Data::DailyBonusSavedData{top, top, 0}, clock);
    // Both the total and the cycle counter start at the limit, so a single claim tests the two
    // increments.
    bonus.OnBonusRecived();
    EXPECT_EQ(bonus.TotalDaysReceived(), top);
    EXPECT_EQ(bonus.DaysReceived(), top);

    FreeDailyChest chest(Data::FreeDailyChestSavedData{0, top}, clock);
    chest.Recive();
    EXPECT_EQ(chest.Day(), top);

    Session session(Data::SessionSavedData{}, clock);
    DailyOffer offer(session, Data::DailyOfferSavedData{top, top, 0, false, false});
    offer.AddImpression();
    EXPECT_EQ(offer.CountImpression(), top);
    offer.Recive();
    EXPECT_EQ(offer.Step(), top);
}

}  // namespace
}  // namespace Game
