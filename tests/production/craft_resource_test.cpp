/*
 * Checks the stock of one resource and the collection that builds such stocks from a catalogue and
 * a saved list. The single-stock tests subscribe to the stock's events before calling TrySpend or
 * Add, then compare the remaining value with what was announced, so a silent change or an extra
 * event fails them. The collection tests build the whole set from pairs of id and amount and read
 * it back by id, by iteration or as save data.
 */
#include "production/craft_resource.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "production/catalogue_builder.h"
#include "production/craft_resource_collection.h"

namespace Game {
namespace {

using Testing::Resource;

struct SpendCase {
    int stock;
    int spend;
    bool succeeds;
    int stockAfter;
    int shortfall;  // reported through FailedSpend, 0 when none is reported
};

class CraftResourceSpend : public ::testing::TestWithParam<SpendCase> {};

TEST_P(CraftResourceSpend, TakesOnlyWhatTheStockHolds) {
    const SpendCase c = GetParam();
    CraftResource stock({1, c.stock}, Resource(1));
    std::vector<int> changes;
    int shortfall = 0;
    auto a = stock.ValueChanged.Subscribe([&](int v) { changes.push_back(v); });
    auto b = stock.FailedSpend.Subscribe([&](int v) { shortfall = v; });

    EXPECT_EQ(stock.TrySpend(c.spend), c.succeeds);
    EXPECT_EQ(stock.Value(), c.stockAfter);
    EXPECT_EQ(shortfall, c.shortfall);
    // A successful spend always announces the stock, even when it did not move.
    EXPECT_EQ(changes, c.succeeds ? std::vector<int>{c.stockAfter} : std::vector<int>{});
}

// The rows cover a partial spend, the exact stock, a zero spend and two refusals. In {3, 10,
// false, 3, 7} the 3 stay untouched and the missing 10 - 3 = 7 is reported.
INSTANTIATE_TEST_SUITE_P(Cases, CraftResourceSpend,
                         ::testing::Values(SpendCase{10, 4, true, 6, 0}, SpendCase{10, 10, true, 0, 0},
                                           SpendCase{10, 0, true, 10, 0}, SpendCase{3, 10, false, 3, 7},
                                           SpendCase{0, 1, false, 0, 1}));

TEST(CraftResource, NegativeAmountsThrowAndChangeNothing) {
    CraftResource stock({1, 5}, Resource(1));
    int events = 0;
    auto s = stock.ValueChanged.Subscribe([&](int) { ++events; });
    EXPECT_THROW(stock.Add(-1), std::invalid_argument);
    EXPECT_THROW(stock.TrySpend(-1), std::invalid_argument);
    // EXPECT_THROW does not look at the message, so one more refused call is caught by hand to
    // compare its text.
    try {
        stock.Add(-3);
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The value cannot be less than zero");
    }
    EXPECT_EQ(stock.Value(), 5);
    EXPECT_EQ(events, 0);
}

TEST(CraftResource, AddAnnouncesEveryTimeAndSaturatesInsteadOfWrapping) {
    CraftResource stock({1, 5}, Resource(1));
    std::vector<int> changes;
    auto s = stock.ValueChanged.Subscribe([&](int v) { changes.push_back(v); });
    stock.Add(0);
    stock.Add(7);
    // 12 + INT_MAX does not fit in an int, so the stock stops at INT_MAX and announces that value.
    stock.Add(INT_MAX);
    EXPECT_EQ(changes, (std::vector<int>{5, 12, INT_MAX}));
}

TEST(CraftResource, DamagedNegativeSavedStockLoadsAsZero) {
    CraftResource stock({1, -40}, Resource(1));
    EXPECT_EQ(stock.Value(), 0);
    // The corrected 0 is also what gets saved, so the -40 does not return with the next load.
    EXPECT_EQ(stock.GetData(), (CraftResourceSavedData{1, 0}));
}

TEST(CraftResourceCollection, MatchesSavedRecordsToTheCatalogueAndSavesEveryEntryInIdOrder) {
    // Catalogue given out of order on purpose: enumeration still runs by id. The record for
    // id 9 is not in the catalogue and is dropped; the second record for id 3 is ignored.
    CraftResourceCollectionSavedData saved{{{9, 50}, {3, 120}, {3, 7}}};
    CraftResourceCollection resources(saved, {Resource(2), Resource(3), Resource(1)});

    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(resources.GetItem(3), nullptr);
    EXPECT_EQ(resources.GetItem(3)->Value(), 120);
    // Id 1 is in the catalogue without a saved record, so it exists with stock 0.
    EXPECT_EQ(resources.GetItem(1)->Value(), 0);
    EXPECT_EQ(resources.GetItem(9), nullptr);

    std::vector<int> ids;
    for (const CraftResource& resource : resources) ids.push_back(resource.Config().Id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(resources.GetData(), (std::vector<CraftResourceSavedData>{{1, 0}, {2, 0}, {3, 120}}));
}

TEST(CraftResourceCollection, NoSavedListGivesEveryStockZero) {
    CraftResourceCollection resources({}, {Resource(1), Resource(2)});
    for (const CraftResource& resource : resources) EXPECT_EQ(resource.Value(), 0);
    EXPECT_EQ(resources.Count(), 2u);
}

TEST(CraftResourceCollection, DuplicateCatalogueIdsAreRefused) {
    EXPECT_THROW(CraftResourceCollection({}, {Resource(1), Resource(1)}), std::invalid_argument);
}

}  // namespace
}  // namespace Game
