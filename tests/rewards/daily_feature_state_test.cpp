/*
 * Tests three daily rewards against a fake clock: a bonus with a waiting time, a free chest that
 * returns with each new local date, and an offer whose flags are cleared on a new day. Most tests
 * load a record, act on the object and compare GetData with a whole expected record, so a field
 * changed by mistake also fails. The chest tests go furthest, because its answer depends on the
 * calendar date where the player is and not on the hours passed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <optional>
#include <vector>

#include "economy/session.h"
#include "rewards/daily_bonus_collection.h"
#include "rewards/daily_offer.h"
#include "rewards/free_daily_chest.h"
#include "support/fake_clock.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Game::Platform::ToFileTime;

TEST(DailyBonusCollectionTest, TheNextClaimDateLoadsFromTheRecord) {
    Testing::FakeClock clock;
    const DateTime now = clock.Now();
    struct Case {
        const char* name;
        std::int64_t saved;
        DateTime expected;
    };
    // One wait is 480 minutes, or 8 hours. A saved date 7 hours ahead fits within it and is kept,
    // while one 90 days ahead is pulled back to 8 hours from now. A saved zero stands for no date
    // yet and gets the shorter first wait.
    for (const Case& c : {Case{"new game waits 20 minutes", 0, now + 20min},
                          Case{"a passed date stays", Platform::ToFileTime(now - 3h), now - 3h},
                          Case{"a date within one wait stays", Platform::ToFileTime(now + 7h), now + 7h},
                          Case{"a clock set back cannot block longer than one wait",
                               Platform::ToFileTime(now + 90 * 24h), now + 480min}}) {
        SCOPED_TRACE(c.name);
        DailyBonusCollection bonus(Data::DailyBonusSavedData{9, 3, c.saved}, clock);
        EXPECT_EQ(bonus.DateNextReceive(), c.expected);
        // The two day counters pass through unchanged, and the corrected date is what gets written
        // back, not the saved one.
        EXPECT_EQ(bonus.GetData(), (Data::DailyBonusSavedData{9, 3, Platform::ToFileTime(c.expected)}));
    }
}

TEST(DailyBonusCollectionTest, AClaimCountsAndWaitsEightHoursAResetOnlyClearsTheCycle) {
    Testing::FakeClock clock;
    DailyBonusCollection bonus(Data::DailyBonusSavedData{}, clock);
    std::vector<int> changes;
    auto sub = bonus.Changed.Subscribe([&](DailyBonusCollection& b) { changes.push_back(b.DaysReceived()); });

    clock.Advance(30min);
    // The claim itself does not check whether the date has come: both calls count. The wait runs
    // from the moment of the claim, so two claims give 8 hours and not 16.
    bonus.OnBonusReceived();
    bonus.OnBonusReceived();
    EXPECT_EQ(bonus.DateNextReceive(), clock.Now() + 8h);
    const DateTime next = bonus.DateNextReceive();
    bonus.ResetDays();

    // The reset also raises Changed, with the cycle back at 0, while the total and the next date
    // stay as they were.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(bonus.TotalDaysReceived(), 2);
    EXPECT_EQ(bonus.DateNextReceive(), next);
}

TEST(FreeDailyChestTest, ANewGameHasTheFirstChestReadyAndTheCounterAtOne) {
    Testing::FakeClock clock;
    struct Case {
        Data::FreeDailyChestSavedData saved;
        int expectedDay;
    };
    // Day counters below 1 load as 1, and 6 is kept.
    for (const Case& c : {Case{{0, 0}, 1}, Case{{0, -4}, 1}, Case{{0, 6}, 6}}) {
        FreeDailyChest chest(c.saved, clock);
        EXPECT_EQ(chest.Day(), c.expectedDay);
        // Without a saved date the chest acts as if last taken five days ago, which leaves the
        // first one ready.
        EXPECT_EQ(chest.DateDayReceived(), clock.LocalDate(clock.Now() - 5 * 24h));
        // Despite its name, IsAvailableToday is true once today's chest has been taken; false
        // means it can be taken. The other chest tests read it the same way.
        EXPECT_FALSE(chest.IsAvailableToday());
    }
}

TEST(FreeDailyChestTest, TakenAtMidnightMinusOneIsReadyAgainAfterMidnight) {
    Testing::FakeClock clock;
    // One minute before midnight, so a rule based on 24 hours passing would give a different
    // answer from one based on the date.
    clock.Set(clock.Today() + 23h + 59min);
    FreeDailyChest chest(Data::FreeDailyChestSavedData{}, clock);
    int received = 0;
    auto sub = chest.Received.Subscribe([&] { ++received; });

    chest.Receive();
    EXPECT_TRUE(chest.IsAvailableToday());
    EXPECT_EQ(chest.Day(), 2);
    EXPECT_EQ(received, 1);
    // The record holds the local midnight of the day, not the moment of taking, together with the
    // next day number and the local calendar day.
    EXPECT_EQ(chest.GetData(), (Data::FreeDailyChestSavedData{Platform::ToFileTime(clock.Today()), 2,
                                                              Platform::LocalDayOf(clock, clock.Now())}));

    // It is now 00:01 of the next date, only two minutes after the chest was taken.
    clock.Advance(2min);
    EXPECT_FALSE(chest.IsAvailableToday());
    FreeDailyChest reloaded(chest.GetData(), clock);
    EXPECT_EQ(reloaded.DateDayReceived(), clock.Today() - 24h);
    EXPECT_EQ(reloaded.Day(), 2);
}

TEST(DailyOfferTest, LoadingKeepsTodaysFlagsUnlessTheSessionIsTheFirstOfTheDay) {
    Testing::FakeClock clock;
    // The fields are the step, the impression count, the offer number and two flags that belong to
    // the day.
    const Data::DailyOfferSavedData saved{4, 3, 2, true, true};
    // The session's saved date decides: with today's date it is not the first of the day, with
    // yesterday's it is.
    Session sameDay(Data::SessionSavedData{Platform::ToFileTime(clock.Today())}, clock);
    Session newDay(Data::SessionSavedData{Platform::ToFileTime(clock.Today() - 24h)}, clock);

    DailyOffer continued(sameDay, saved);
    // The impression count of 3 survives loading, but the offer number 2 goes back to 0 in both
    // sessions. Only the flags depend on the day.
    EXPECT_EQ(continued.GetData(), (Data::DailyOfferSavedData{4, 3, 0, true, true}));
    DailyOffer fresh(newDay, saved);
    EXPECT_EQ(fresh.GetData(), (Data::DailyOfferSavedData{4, 3, 0, false, false}));
    // An empty record starts at step 2.
    DailyOffer newPlayer(newDay, Data::DailyOfferSavedData{});
    EXPECT_EQ(newPlayer.Step(), 2);
}

TEST(DailyOfferTest, ImpressionsBuyingAndStepChanges) {
    Testing::FakeClock clock;
    Session session(Data::SessionSavedData{}, clock);
    DailyOffer offer(session, Data::DailyOfferSavedData{3, 0, 0, false, false});
    int received = 0;
    auto sub = offer.Received.Subscribe([&] { ++received; });

    // The offer number is set first, then shown twice. The 2 in the second field is the impression
    // count, and the 2 in the third is the offer number.
    offer.SetOfferNumber(2);
    offer.AddImpression();
    offer.AddImpression();
    EXPECT_EQ(offer.GetData(), (Data::DailyOfferSavedData{3, 2, 2, false, true}));
    // Buying moves from step 3 to 4, clears the impressions and the offer number for the next
    // offer, and sets the first flag.
    offer.Receive();
    EXPECT_EQ(offer.GetData(), (Data::DailyOfferSavedData{4, 0, 0, true, true}));
    EXPECT_EQ(received, 1);
    // A new day clears the two flags and leaves the step where it is.
    offer.SetNewDay();
    EXPECT_EQ(offer.GetData(), (Data::DailyOfferSavedData{4, 0, 0, false, false}));
    offer.SetOfferNumber(1);
    offer.AddImpression();
    // A step change clears the impressions and the offer number as buying does, but leaves the
    // flags alone: the first stays false because nothing was bought.
    offer.StepChange(3);
    EXPECT_EQ(offer.GetData(), (Data::DailyOfferSavedData{3, 0, 0, false, true}));
}

// A damaged save can hold a counter at the largest int; taking the next day or offer keeps it
// there instead of wrapping round to a negative day.
TEST(DailyFeatureCountersTest, CountersAtTheLargestIntStayThere) {
    // Adding one to the largest int is undefined behaviour in C++, so each counter has to be
    // checked before it is raised, not afterwards.
    constexpr int top = std::numeric_limits<int>::max();
    Testing::FakeClock clock;
    DailyBonusCollection bonus(Data::DailyBonusSavedData{top, top, 0}, clock);
    bonus.OnBonusReceived();
    EXPECT_EQ(bonus.TotalDaysReceived(), top);
    EXPECT_EQ(bonus.DaysReceived(), top);

    FreeDailyChest chest(Data::FreeDailyChestSavedData{0, top}, clock);
    chest.Receive();
    EXPECT_EQ(chest.Day(), top);

    Session session(Data::SessionSavedData{}, clock);
    // Both the step and the impression count start at the limit; the impression tests one and the
    // purchase the other.
    DailyOffer offer(session, Data::DailyOfferSavedData{top, top, 0, false, false});
    offer.AddImpression();
    EXPECT_EQ(offer.CountImpression(), top);
    offer.Receive();
    EXPECT_EQ(offer.Step(), top);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

using namespace std::chrono_literals;

// An instant given in UTC.
DateTime Utc(int year, unsigned month, unsigned day, int hour, int minute) {
    // A sys_days value counts days in UTC, so the instants in the table do not depend on the
    // offset given to the clock.
    const std::chrono::sys_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    return DateTime(date) + std::chrono::hours(hour) + std::chrono::minutes(minute);
}

// The chest counts as taken until the local date is later than the date it was taken on. An equal
// date is not enough, and neither is an earlier one, which a flight back across the date line can
// produce.
TEST(FreeDailyChestTest, TakenTodayComparesLocalDatesAcrossTimeZoneAndDaylightSavingChanges) {
    // From this instant on, the zone has the new offset.
    struct Change {
        DateTime from;
        std::chrono::seconds offset;
    };
    struct Case {
        const char* name;
        // The zone the chest is taken in: its offset, and its daylight-saving changes.
        std::chrono::seconds offset;
        std::vector<Change> changes;
        DateTime taken;
        // A flight before looking again puts the device in another zone (no offset change:
        // the zone stays).
        std::optional<std::chrono::seconds> flightTo;
        // The instant of the second look, in UTC like the others; the offset then in force turns
        // it into a local date.
        DateTime looked;
        bool takenToday;
    };
    const std::vector<Case> cases = {
        // 23:00 at UTC+3, then at UTC-5: 17:00 of the same date there.
        {"flight west, same local date", 3h, {}, Utc(2026, 3, 10, 20, 0), -5h, Utc(2026, 3, 10, 22, 0), true},
        // The same flight, 01:00 the next local date at UTC-5.
        {"flight west, next local date", 3h, {}, Utc(2026, 3, 10, 20, 0), -5h, Utc(2026, 3, 11, 6, 0), false},
        // 20:00 at UTC-5, then at UTC+9: 12:00 of the next date there.
        {"flight east into the next date", -5h, {}, Utc(2026, 3, 11, 1, 0), 9h, Utc(2026, 3, 11, 3, 0), false},
        // 06:00 at UTC+9, then at UTC-10: 12:00 of the day before there, still no chest.
        {"flight back across the date line", 9h, {}, Utc(2026, 3, 10, 21, 0), -10h, Utc(2026, 3, 10, 22, 0), true},
        // Summer time from 01:00 UTC on 2026-03-29 (UTC+1 to UTC+2): taken at 00:30, looked
        // at 23:30 the same day, and at 00:30 the next.
        {"spring forward, same day", 1h, {{Utc(2026, 3, 29, 1, 0), 2h}}, Utc(2026, 3, 28, 23, 30), {},
         Utc(2026, 3, 29, 21, 30), true},
        {"spring forward, next day", 1h, {{Utc(2026, 3, 29, 1, 0), 2h}}, Utc(2026, 3, 28, 23, 30), {},
         Utc(2026, 3, 29, 22, 30), false},
        // Back to UTC+1 at 01:00 UTC on 2026-10-25: taken at the first 02:30, looked at the
        // second 02:30 and at 23:59; 00:01 is the next day.
        {"fall back, the hour again", 2h, {{Utc(2026, 10, 25, 1, 0), 1h}}, Utc(2026, 10, 25, 0, 30), {},
         Utc(2026, 10, 25, 1, 30), true},
        {"fall back, end of the long day", 2h, {{Utc(2026, 10, 25, 1, 0), 1h}}, Utc(2026, 10, 25, 0, 30), {},
         Utc(2026, 10, 25, 22, 59), true},
        {"fall back, next day", 2h, {{Utc(2026, 10, 25, 1, 0), 1h}}, Utc(2026, 10, 25, 0, 30), {},
         Utc(2026, 10, 25, 23, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock starts at the moment of taking, in the departure zone, with the
        // daylight-saving changes registered before anything reads a date.
        Testing::FakeClock clock(c.taken, c.offset);
        for (const Change& change : c.changes) clock.ChangeUtcOffsetAt(change.from, change.offset);
        FreeDailyChest chest(Data::FreeDailyChestSavedData{}, clock);
        // A chest that was not ready here would make the checks after the flight meaningless, so
        // the test stops.
        ASSERT_FALSE(chest.IsAvailableToday());
        chest.Receive();
        // Saved before the flight, so it carries the date of the departure zone. The midnight
        // alone would mislead: 10 March 00:00 at UTC+3 is 21:00 UTC on the 9th, which reads as
        // 16:00 on the 9th at UTC-5.
        const Data::FreeDailyChestSavedData saved = chest.GetData();

        // The offset moves before the time, so the second look happens fully in the new zone.
        // Without a flight the registered changes stay in force.
        if (c.flightTo) clock.SetUtcOffset(*c.flightTo);
        clock.Set(c.looked);
        EXPECT_EQ(chest.IsAvailableToday(), c.takenToday);
        // The same answer from the save, read in the zone the player is in now.
        FreeDailyChest reloaded(saved, clock);
        EXPECT_EQ(reloaded.IsAvailableToday(), c.takenToday);
    }
}

TEST(FreeDailyChestTest, ASaveWithoutTheCalendarDateReadsItFromTheSavedMidnight) {
    Testing::FakeClock clock;
    // The last field is the calendar day, and zero means the record has none. The day is then
    // worked out from the saved midnight in the current zone.
    const Data::FreeDailyChestSavedData older{Game::Platform::ToFileTime(clock.Today()), 4, 0};
    FreeDailyChest chest(older, clock);
    EXPECT_TRUE(chest.IsAvailableToday());
    EXPECT_EQ(chest.LocalDayReceived(), Platform::LocalDayOf(clock, clock.Now()));
    // Filling in the day must not alter the saved midnight.
    EXPECT_EQ(chest.GetData().DateReceived, older.DateReceived);
}

}  // namespace
}  // namespace Game
