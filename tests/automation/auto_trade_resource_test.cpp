/*
 * Exercises the merchants bought for a resource: how many there are, how many are at work, what
 * the next one costs and how the counts are loaded and saved. The number at work never leaves the
 * range from zero to the number bought, whether it is changed by calls or read from a record.
 * Buying raises the level and sometimes the working count too, with a separate event for each. The
 * last test covers the collection, which builds one entry per resource from a list of records.
 */
#include "automation/auto_trade_resource.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "automation/auto_trade_collection.h"
#include "production/catalogue_builder.h"

namespace Game {
namespace {

using Testing::Resource;

// The game's merchant growth factor is the float nearest 1.2, not 1.2 itself.
const double MerchantGrowth = 1.2000000476837158;

// With 2 of 2 at work a purchase gives 3 of 3. After one merchant is parked, 2 of 3, the next
// purchase gives 2 of 4: a player who holds merchants back does not find the new one working.
TEST(AutoTradeResource, BuyingAMerchantPutsItToWorkOnlyWhenEveryMerchantWorks) {
    CraftResource wood({1, 0}, Resource(1, 1, 100));
    AutoTradeResource trade(wood, {1, 2, 2});
    std::vector<int> levels;
    int activeChanges = 0;
    auto a = trade.LevelChanged.Subscribe([&](int level) { levels.push_back(level); });
    auto b = trade.ActiveMerchantsChanged.Subscribe([&](AutoTradeResource& t) {
        // The event hands over the entry itself, so a listener can read both counts from it.
        EXPECT_EQ(&t, &trade);
        ++activeChanges;
    });

    trade.Upgrade();
    EXPECT_EQ(trade.Level(), 3);
    EXPECT_EQ(trade.ActiveMerchants(), 3);
    EXPECT_EQ(activeChanges, 1);

    trade.SubActiveMerchants();
    trade.Upgrade();
    EXPECT_EQ(trade.Level(), 4);
    EXPECT_EQ(trade.ActiveMerchants(), 2);
    EXPECT_EQ(activeChanges, 2);  // only the parking
    EXPECT_EQ(levels, (std::vector<int>{3, 4}));
}

TEST(AutoTradeResource, ActiveMerchantsStayBetweenZeroAndTheNumberBought) {
    CraftResource wood({1, 0}, Resource(1));
    AutoTradeResource trade(wood, {1, 2, 1});
    int changes = 0;
    auto s = trade.ActiveMerchantsChanged.Subscribe([&](AutoTradeResource&) { ++changes; });
    trade.AddActiveMerchants();
    trade.AddActiveMerchants();
    EXPECT_EQ(trade.ActiveMerchants(), 2);
    trade.SubActiveMerchants();
    trade.SubActiveMerchants();
    trade.SubActiveMerchants();
    EXPECT_EQ(trade.ActiveMerchants(), 0);
    // From 1 of 2 the first add reaches the limit and the second does nothing. Two of the three
    // subtractions then lead to zero, and calls stopped by a limit raise no event.
    EXPECT_EQ(changes, 3);  // one add and two subtractions did something
}

TEST(AutoTradeResource, MerchantPricesGrowByTheFactorFromFifteenTimesTheBasePrice) {
    CraftResource wood({1, 0}, Resource(1, 1, 100));
    AutoTradeResource fresh(wood, {});
    // An empty record means no merchants bought, so the first one costs 15 * 100.
    EXPECT_DOUBLE_EQ(fresh.UpgradePrice().ToDouble(), 1500.0);
    for (int bought = 1; bought <= 3; ++bought) {
        fresh.Upgrade();
        EXPECT_NEAR(fresh.UpgradePrice().ToDouble(), 1500.0 * std::pow(MerchantGrowth, bought), 1e-6);
    }
    AutoTradeResource loaded(wood, {1, 3, 3});
    // The price after three purchases and the price of a loaded level 3 must agree, otherwise a
    // reload would change what the player pays.
    EXPECT_NEAR(loaded.UpgradePrice().ToDouble(), fresh.UpgradePrice().ToDouble(), 1e-6);
    // Three levels at exactly 1.2 cost 2592; the float factor adds about 3e-4.
    EXPECT_NE(loaded.UpgradePrice().ToDouble(), 1500.0 * 1.2 * 1.2 * 1.2);
}

TEST(AutoTradeResource, DamagedSavedCountsAreClamped) {
    CraftResource wood({1, 0}, Resource(1));
    struct Case {
        Data::AutoTradeSavedData saved;
        int level;
        int active;
    };
    // The level is corrected first and then limits the working count: -2 and 5 give 0 and 0, 3 and
    // 9 give 3 and 3. INT_MAX is cut to MaxSavedLevel, and the working count follows it down.
    for (const Case& c :
         {Case{{1, -2, 5}, 0, 0}, Case{{1, 3, 9}, 3, 3}, Case{{1, 3, -1}, 3, 0},
          Case{{1, INT_MAX, INT_MAX}, AutoTradeResource::MaxSavedLevel, AutoTradeResource::MaxSavedLevel}}) {
        AutoTradeResource trade(wood, c.saved);
        EXPECT_EQ(trade.Level(), c.level);
        EXPECT_EQ(trade.ActiveMerchants(), c.active);
    }
}

TEST(AutoTradeCollection, OneEntryPerResourceFromTheFirstMatchingRecord) {
    CraftResourceCollection resources({}, {Resource(1, 1, 10), Resource(2, 1, 40)});
    // Resource 2 keeps its first record, 4 bought and 1 working. Id 8 belongs to no resource and
    // is dropped, and resource 1, having no record, starts at zero with a price of 15 * 10.
    AutoTradeCollection trade({{2, 4, 1}, {8, 1, 1}, {2, 9, 9}}, resources);
    ASSERT_NE(trade.GetItem(1), nullptr);
    EXPECT_EQ(trade.GetItem(1)->Level(), 0);
    EXPECT_DOUBLE_EQ(trade.GetItem(1)->UpgradePrice().ToDouble(), 150.0);
    EXPECT_EQ(trade.GetItem(8), nullptr);
    EXPECT_EQ(trade.GetData(), (std::vector<Data::AutoTradeSavedData>{{1, 0, 0}, {2, 4, 1}}));
}

}  // namespace
}  // namespace Game
