/*
 * Checks that a price equals its base times a factor raised to the level of the object it is built
 * on, and that it follows that object. Upgrading a Thing raises its Upgraded event; the Price
 * attached to it then gives a new Value and fires ValueChanged, which the tests read.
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
        // The level changes before the event is raised, so a subscriber that reads Level() from
        // the argument sees the new level, not the old one.
        Upgraded.Invoke(*this);
    }

private:
    int _level;
};

double AsDouble(ScientificNotation v) {
    return v.Mantissa() * std::pow(10.0, v.Order());
}

TEST(PriceTest, StartsAtTheBaseTimesTheFactorToTheLoadedLevel) {
    Thing fresh(0);
    Price<Thing> freshPrice(fresh, ScientificNotation(100), 1.07);
    EXPECT_DOUBLE_EQ(AsDouble(freshPrice.Value()), 100.0);

    Thing loaded(10);
    Price<Thing> loadedPrice(loaded, ScientificNotation(100), 1.07);
    EXPECT_NEAR(AsDouble(loadedPrice.Value()), 100.0 * std::pow(1.07, 10), 1e-9);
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
    // One upgrade by five levels raises Upgraded once, so one notification is expected here, not
    // five.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(AsDouble(batchPrice.Value()), 100.0 * std::pow(1.07, 5), 1e-9);
    EXPECT_NEAR(AsDouble(singlePrice.Value()), AsDouble(batchPrice.Value()), 1e-9);
}

TEST(PriceTest, PriceOfSeveralLevelsIsTheGeometricSum) {
    Thing thing(0);
    Price<Thing> price(thing, ScientificNotation(100), 1.07);
    EXPECT_TRUE(price.GetPriceForLevel(0).IsZero());
    const ScientificNotation one = price.GetPriceForLevel(1);
    EXPECT_EQ(one.Mantissa(), price.Value().Mantissa());
    EXPECT_EQ(one.Order(), price.Value().Order());
    // Levels 0, 1 and 2 cost 100 + 107 + 114.49 = 321.49.
    EXPECT_NEAR(AsDouble(price.GetPriceForLevel(3)), 321.49, 1e-9);
    EXPECT_NEAR(AsDouble(price.GetPriceForLevel(25)), 100.0 * (std::pow(1.07, 25) - 1) / 0.07, 1e-6);
}

}  // namespace
}  // namespace Game
