/*
 * Checks how the set of timed boosters is built, looked up, saved and loaded, with a fake clock in
 * place of real time. A collection starts with four expired boosters in a fixed order, and saved
 * entries replace them by type. End times are stored as absolute moments, so a booster keeps
 * running down while the game is closed, and an end in the past is moved to the present on
 * loading. Lookup by type never fails, because a missing booster is created on demand. Several
 * tests save a collection, build a second one from the data and compare the two.
 */
#include "boosters/booster_collection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/fake_clock.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Testing::FakeClock;

// The order of the entries is kept, since the tests check the order as well as the names.
std::vector<std::string> Names(const std::vector<Data::BoosterSavedData>& data) {
    std::vector<std::string> names;
    for (const auto& entry : data) names.push_back(entry.Type);
    return names;
}

std::vector<BoosterType> Types(const BoosterCollection& boosters) {
    std::vector<BoosterType> types;
    for (const TypedTemporaryBooster& booster : boosters) types.push_back(booster.Type());
    return types;
}

class BoosterCollectionTest : public ::testing::Test {
protected:
    // Gives the integer that a save holds for a moment relative to the fake clock; a negative span
    // yields an end that has already passed.
    std::int64_t In(TimeSpan span) const { return Game::Platform::ToFileTime(clock.Now() + span); }
    FakeClock clock;
};

TEST(BoosterTypeTest, NamesAndMultipliersFollowTheTable) {
    struct Row {
        BoosterType type;
        const char* name;
        int multiplier;
    };
    // A value outside the table, here 7, falls back to the name NULL and the multiplier 1, so it
    // has no effect on what it multiplies.
    for (const Row& row : {Row{BoosterType::Null, "NULL", 1}, Row{BoosterType::Coin, "Coin", 2},
                           Row{BoosterType::Research, "Research", 4}, Row{BoosterType::AutoTrade, "AutoTrade", 2},
                           Row{BoosterType::Knowledge, "Knowledge", 2}, Row{static_cast<BoosterType>(7), "NULL", 1}}) {
        EXPECT_EQ(BoosterTypeName(row.type), row.name);
        EXPECT_EQ(TemporaryBoosterMultiplier(row.type), row.multiplier);
    }
    EXPECT_EQ(Enums::GetType<BoosterType>("Research"), BoosterType::Research);
    // Names are matched with their case, so a lower-case name counts as unknown and gives Null.
    EXPECT_EQ(Enums::GetType<BoosterType>("research"), BoosterType::Null);
    EXPECT_EQ(Enums::GetType<BoosterType>(""), BoosterType::Null);
}

TEST_F(BoosterCollectionTest, FreshCollectionHoldsFourExpiredBoostersEndingNow) {
    BoosterCollection boosters(Data::BoosterCollectionSavedData{}, clock);
    const auto data = boosters.GetData();
    EXPECT_EQ(Names(data), (std::vector<std::string>{"Coin", "Research", "Knowledge", "AutoTrade"}));
    for (const auto& entry : data) EXPECT_EQ(entry.EndTime, Game::Platform::ToFileTime(clock.Now()));
    for (const TypedTemporaryBooster& booster : boosters) {
        EXPECT_FALSE(booster.IsActive());
        // Value reports the multiplier even when the booster has expired; whether it applies is a
        // separate question, answered by IsActive.
        EXPECT_DOUBLE_EQ(booster.Value(), TemporaryBoosterMultiplier(booster.Type()));
    }
}

TEST_F(BoosterCollectionTest, LoadingKeepsAbsoluteEndTimes) {
    Data::BoosterCollectionSavedData saved;
    saved.Boosters = {{"Coin", In(-1h)}, {"Research", In(10min)}};
    BoosterCollection boosters(saved, clock);

    EXPECT_FALSE(boosters.GetItem(BoosterType::Coin).IsActive());
    // The saved end lay an hour back. It becomes the present moment, so time added later counts
    // from now and is not swallowed by the hour already gone.
    EXPECT_EQ(boosters.GetItem(BoosterType::Coin).EndTime(), clock.Now());
    TemporaryBooster& research = boosters.GetItem(BoosterType::Research);
    EXPECT_TRUE(research.IsActive());
    EXPECT_EQ(research.EndTime() - clock.Now(), 10min);
    EXPECT_DOUBLE_EQ(research.Value(), 4.0);
    // Entries replace the start boosters in place: the order stays that of a fresh game.
    EXPECT_EQ(Types(boosters), (std::vector<BoosterType>{BoosterType::Coin, BoosterType::Research,
                                                         BoosterType::Knowledge, BoosterType::AutoTrade}));
}

TEST_F(BoosterCollectionTest, UnknownNamesLoadAsNullAndLaterEntriesWin) {
    Data::BoosterCollectionSavedData saved;
    // Lower-case "coin" does not match Coin, so it lands on Null and the real Coin booster stays
    // as it started. For Knowledge the 20 minutes replace the 5: entries are not added together.
    saved.Boosters = {{"Knowledge", In(5min)}, {"coin", In(3min)}, {"Knowledge", In(20min)}, {"", In(1min)}};
    BoosterCollection boosters(saved, clock);

    EXPECT_EQ(Names(boosters.GetData()), (std::vector<std::string>{"Coin", "Research", "Knowledge", "AutoTrade", "NULL"}));
    EXPECT_EQ(boosters.GetItem(BoosterType::Knowledge).EndTime() - clock.Now(), 20min);
    TemporaryBooster& null = boosters.GetItem(BoosterType::Null);
    // The last unknown entry wins for Null as well.
    EXPECT_EQ(null.EndTime() - clock.Now(), 1min);
    EXPECT_DOUBLE_EQ(null.Value(), 1.0);
    // The four start boosters plus a single Null, which both unknown entries share.
    EXPECT_EQ(boosters.Count(), 5u);
}

TEST_F(BoosterCollectionTest, ExtremeSavedEndTimesLoadAndSaveWithoutFailing) {
    constexpr std::int64_t oldest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t latest = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t endTime;
        bool active;
    };
    // The smallest and largest integers are the ones on which careless time arithmetic overflows.
    // All the values in the past load as expired, and only the largest is active.
    for (const Case& c : {Case{oldest, false}, Case{oldest + 1, false}, Case{-1, false}, Case{0, false},
                          Case{latest, true}}) {
        BoosterCollection boosters(Data::BoosterCollectionSavedData{{{"Coin", c.endTime}}}, clock);
        TemporaryBooster& coin = boosters.GetItem(BoosterType::Coin);
        EXPECT_EQ(coin.IsActive(), c.active) << c.endTime;
        if (!c.active) {
            EXPECT_EQ(coin.EndTime(), clock.Now()) << c.endTime;
        }
        const DateTime before = coin.EndTime();
        coin.Add(30min);
        // This must hold for the largest value too, so loading has to leave room above the end
        // time for the 30 minutes to be added.
        EXPECT_EQ(coin.EndTime(), before + 30min) << c.endTime;
        // Saved and read back, the grant is still running (ends past the clock's range clamp).
        BoosterCollection reloaded(Data::BoosterCollectionSavedData{boosters.GetData()}, clock);
        EXPECT_TRUE(reloaded.GetItem(BoosterType::Coin).IsActive()) << c.endTime;
        // A lower bound is used because the booster loaded from the largest value ends far later
        // than 30 minutes from now.
        EXPECT_GE(reloaded.GetItem(BoosterType::Coin).EndTime(), clock.Now() + 30min) << c.endTime;
    }
}

TEST_F(BoosterCollectionTest, GetItemOfMissingTypeCreatesOneInactiveBoosterOnce) {
    BoosterCollection boosters(Data::BoosterCollectionSavedData{}, clock);
    TemporaryBooster& first = boosters.GetItem(BoosterType::Null);
    TemporaryBooster& second = boosters.GetItem(BoosterType::Null);
    // Comparing addresses shows that the second call found the booster made by the first and did
    // not create another.
    EXPECT_EQ(&first, &second);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(boosters.Count(), 5u);
    // The created booster goes behind the four start boosters, and it is saved like them.
    EXPECT_EQ(boosters.GetData().back().Type, "NULL");
}

TEST_F(BoosterCollectionTest, SaveAndLoadRoundTripKeepsEveryEndTime) {
    BoosterCollection boosters(Data::BoosterCollectionSavedData{}, clock);
    boosters.GetItem(BoosterType::Coin).Add(30min);
    boosters.GetItem(BoosterType::AutoTrade).Add(2h);
    const auto saved = boosters.GetData();

    // The clock has not moved, so even the expired boosters, which load as ending now, get back
    // their saved end times and the whole lists can be compared.
    EXPECT_EQ(BoosterCollection(Data::BoosterCollectionSavedData{saved}, clock).GetData(), saved);

    clock.Advance(10min);
    BoosterCollection later(Data::BoosterCollectionSavedData{saved}, clock);
    // 30 minutes were granted and 10 have passed since, which leaves 20.
    EXPECT_EQ(later.GetItem(BoosterType::Coin).EndTime() - clock.Now(), 20min);
    EXPECT_TRUE(later.GetItem(BoosterType::AutoTrade).IsActive());
    // An end time that passed while the game was closed loads as ending now.
    EXPECT_FALSE(later.GetItem(BoosterType::Research).IsActive());
    EXPECT_EQ(later.GetItem(BoosterType::Research).EndTime(), clock.Now());
}

}  // namespace
}  // namespace Game
