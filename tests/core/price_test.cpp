/*
 * Tests the price of an item that grows by a fixed factor per level. A price starts from the
 * item's loaded level, then follows its Upgraded event and announces the new value once per event.
 * The sum for several levels and the largest count a budget covers are checked against each other
 * as well as against closed formulas. Budgets and levels run far beyond the range of a double, so
 * large results are compared as mantissa and order or as logarithms.
 */
#include "core/price.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Game {
namespace {

class Thing final : public IUpgradable<Thing> {
public:
    explicit Thing(int level) : _level(level) {}
    int Level() const override { return _level; }
    void Upgrade(int levels) {
        _level += levels;
        // Raised after the level has changed, so a listener that reads Level() sees the new one,
        // and once per call however many levels it adds.
        Upgraded.Invoke(*this);
    }

private:
    int _level;
};

TEST(PriceTest, StartsAtTheBaseTimesTheFactorToTheLoadedLevel) {
    Thing fresh(0);
    Price<Thing> freshPrice(fresh, ScientificNotation(100), 1.07);
    EXPECT_DOUBLE_EQ(freshPrice.Value().ToDouble(), 100.0);

    Thing loaded(10);
    Price<Thing> loadedPrice(loaded, ScientificNotation(100), 1.07);
    EXPECT_NEAR(loadedPrice.Value().ToDouble(), 100.0 * std::pow(1.07, 10), 1e-9);
}

TEST(PriceTest, FollowsUpgradesAndNotifiesEachTime) {
    Thing single(0);
    Thing batch(0);
    Price<Thing> singlePrice(single, ScientificNotation(100), 1.07);
    Price<Thing> batchPrice(batch, ScientificNotation(100), 1.07);
    std::vector<ScientificNotation> seen;
    auto subscription = batchPrice.ValueChanged.Subscribe([&](ScientificNotation v) { seen.push_back(v); });

    for (int i = 0; i < 5; ++i) single.Upgrade(1);
    batch.Upgrade(5);
    // One upgrade of five levels is one event, not five; the price must still land where five
    // single upgrades do, at about 140.26.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(batchPrice.Value().ToDouble(), 100.0 * std::pow(1.07, 5), 1e-9);
    EXPECT_NEAR(singlePrice.Value().ToDouble(), batchPrice.Value().ToDouble(), 1e-9);
}

TEST(PriceTest, PriceOfSeveralLevelsIsTheGeometricSum) {
    Thing thing(0);
    Price<Thing> price(thing, ScientificNotation(100), 1.07);
    EXPECT_TRUE(price.GetPriceForLevel(0).IsZero());
    const ScientificNotation one = price.GetPriceForLevel(1);
    // Compared exactly, not within a tolerance: buying one level must cost the very value that
    // Value() reports.
    EXPECT_EQ(one.Mantissa(), price.Value().Mantissa());
    EXPECT_EQ(one.Order(), price.Value().Order());
    // 100 + 107 + 114.49 = 321.49.
    EXPECT_NEAR(price.GetPriceForLevel(3).ToDouble(), 321.49, 1e-9);
    EXPECT_NEAR(price.GetPriceForLevel(25).ToDouble(), 100.0 * (std::pow(1.07, 25) - 1) / 0.07, 1e-6);
}

// The Max purchase: the count it names is exactly the largest the budget pays for level by
// level, at small and astronomical budgets alike, on a budget that is the total of n levels
// to the coin, and never past the limit.
TEST(PriceTest, AffordableLevelsIsTheLargestCountTheBudgetPays) {
    struct Case {
        double base;
        double factor;
        ScientificNotation budget;
        int limit;
    };
    Thing thing(0);
    Price<Thing> hundred(thing, ScientificNotation(100), 1.07);
    const ScientificNotation exactSeven = hundred.GetPriceForLevel(7);
    // Rows sit on and beside the boundaries: 99 buys nothing, and 321 pays for two levels (207)
    // but not three (321.49). The limit of 40 cuts off a budget that could pay for more. A factor
    // of 1.0 would make the geometric formula divide by zero; at 7 a level, 100 pays for 14.
    for (const Case& c : {Case{100, 1.07, 99.0, 1000}, Case{100, 1.07, 100.0, 1000}, Case{100, 1.07, 321.49, 1000},
                          Case{100, 1.07, 321.0, 1000}, Case{100, 1.07, exactSeven, 1000}, Case{10, 1.07, 1e6, 1000},
                          Case{10, 1.07, 1e6, 40}, Case{10, 1.2000000476837158, ScientificNotation(3.7, 80), 5000},
                          Case{50, 1.05, ScientificNotation(1.0, 40), 100000}, Case{10, 1.07, ScientificNotation(1.0, 3000), 75000},
                          Case{10, 1.07, ScientificNotation(5.0, 150), 75000}, Case{7, 1.0, 100.0, 50}}) {
        SCOPED_TRACE(c.budget.ToString() + " over " + std::to_string(c.base) + " x " + std::to_string(c.factor));
        Thing item(0);
        Price<Thing> price(item, ScientificNotation(c.base), c.factor);
        const int levels = price.AffordableLevels(c.budget, c.limit);
        ASSERT_GE(levels, 0);
        ASSERT_LE(levels, c.limit);
        EXPECT_TRUE(price.GetPriceForLevel(levels) <= c.budget);
        // At the limit the next level may well be affordable, so the upper bound is tested only
        // below it.
        if (levels < c.limit) {
            EXPECT_TRUE(price.GetPriceForLevel(levels + 1) > c.budget) << levels;
        }
    }
    // A budget equal to the total of seven levels must give 7; a rounding slip in the estimate
    // would show here as 6 or 8.
    EXPECT_EQ(hundred.AffordableLevels(exactSeven, 1000), 7);
    EXPECT_EQ(hundred.AffordableLevels(99.0, 1000), 0);
    EXPECT_EQ(hundred.AffordableLevels(ScientificNotation(1.0, 3000), 0), 0);
}

TEST(PriceTest, HighLevelsAndLongPurchasesKeepTheirPrecision) {
    // A thing loaded at a high level and the price of many levels from there, against the
    // geometric series worked in long double logarithms.
    struct Case {
        int level;
        int count;
    };
    for (const Case c : {Case{0, 100}, Case{5000, 1}, Case{5000, 2}, Case{5000, 100}, Case{75000, 100}}) {
        Thing thing(c.level);
        Price<Thing> price(thing, ScientificNotation(250), 1.07);
        const long double k = 1.07L;
        // The logarithm of base × k^level × (k^count − 1) / (k − 1), taken as a sum because
        // 1.07^75000 is around 10^2203, far past the largest double.
        const long double log10Total = std::log10(250.0L) + c.level * std::log10(k) +
                                       std::log10((std::pow(k, static_cast<long double>(c.count)) - 1) / (k - 1));
        const ScientificNotation total = price.GetPriceForLevel(c.count);
        const long double got = std::log10(static_cast<long double>(total.Mantissa())) + total.Order();
        // A difference of 1e-10 in the base-10 logarithm is a relative error of about 2.3e-10 in
        // the price itself.
        EXPECT_NEAR(static_cast<double>(got), static_cast<double>(log10Total), 1e-10) << c.level << " + " << c.count;
    }
}

}  // namespace
}  // namespace Game
