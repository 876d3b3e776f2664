/*
 * Checks when a session counts as the first of its day. A Session compares the saved day with the
 * clock's date when it is built, and again in SetNewDay. GetData hands the day it settled on to
 * the next start.
 */
#include "economy/session.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/fake_clock.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Game::Platform::ToFileTime;

TEST(SessionTest, TheFirstSessionOfADayIsRecognisedFromTheSavedDay) {
    Testing::FakeClock clock;
    const DateTime today = clock.Today();
    struct Case {
        const char* name;
        std::int64_t savedDay;
        bool expectedFirst;
        DateTime expectedDay;
    };
    // Only a later date is a new day: a saved day ahead of the clock (a clock set back) is kept
    // and starts no new day's offer.
    for (const Case& c : {Case{"new game", 0, true, today}, Case{"today", Platform::ToFileTime(today), false, today},
                          Case{"yesterday", Platform::ToFileTime(today - 24h), true, today},
                          Case{"a day in the future", Platform::ToFileTime(today + 48h), false, today + 48h}}) {
        SCOPED_TRACE(c.name);
        Session session(Data::SessionSavedData{c.savedDay}, clock);
        EXPECT_EQ(session.IsFirstForCurrentDay(), c.expectedFirst);
        EXPECT_EQ(session.LastDay(), c.expectedDay);
        EXPECT_EQ(session.GetData().LastDay, Platform::ToFileTime(c.expectedDay));
    }
}

TEST(SessionTest, TwoStartsOnOneDayMakeOnlyTheFirstTheDaysFirstSession) {
    Testing::FakeClock clock;
    Session first(Data::SessionSavedData{Platform::ToFileTime(clock.Today() - 72h)}, clock);
    ASSERT_TRUE(first.IsFirstForCurrentDay());
    clock.Advance(3h);
    // The first session has already moved its record from three days ago to today, so a start
    // three hours later finds the day taken.
    Session second(first.GetData(), clock);
    EXPECT_FALSE(second.IsFirstForCurrentDay());
}

TEST(SessionTest, ANewDayDuringPlayMovesTheSessionToIt) {
    Testing::FakeClock clock;
    Session session(Data::SessionSavedData{Platform::ToFileTime(clock.Today())}, clock);
    ASSERT_FALSE(session.IsFirstForCurrentDay());
    clock.Advance(24h);
    // Moving the clock does not change the session by itself; this call makes it take up the new
    // date.
    session.SetNewDay();
    EXPECT_TRUE(session.IsFirstForCurrentDay());
    EXPECT_EQ(session.LastDay(), clock.Today());
}

}  // namespace
}  // namespace Game
