/*
 * Checks that a group multiplies the values of its active boosters and announces the product
 * whenever a member is added or changes, and that ScnBoosterValue applies that product to a fixed
 * original value. The fixture records each announced multiplier from before the first Add.
 */
#include "boosters/booster_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "boosters/scn_booster_value.h"

namespace Game {
namespace {

class BoosterGroupTest : public testing::Test {
protected:
    BoosterGroupTest() {
        _changed = group.Changed.Subscribe([this](double m) { changes.push_back(m); });
    }

    BoosterGroup group;
    std::vector<double> changes;

private:
    // Declared last so that it is destroyed first, before the vector its handler writes to.
    Subscription _changed;
};

TEST_F(BoosterGroupTest, AnEmptyOrIdleGroupMultipliesByOne) {
    EXPECT_EQ(group.Multiplier(), 1.0);
    Booster idle(3.0, false);
    group.Add(idle);
    EXPECT_EQ(group.Multiplier(), 1.0);
    // Adding recalculates and notifies even though nothing changed.
    EXPECT_EQ(changes, std::vector<double>{1.0});
}

TEST_F(BoosterGroupTest, MultipliesTheValuesOfTheActiveMembers) {
    Booster coin(2.0, true);
    Booster prestige(1.5, true);
    Booster idle(10.0, false);
    group.Add(coin);
    group.Add(prestige);
    group.Add(idle);
    // 2.0 * 1.5 = 3.0; the idle 10.0 is left out until it is switched on.
    EXPECT_EQ(group.Multiplier(), 3.0);
    idle.SetActive(true);
    EXPECT_EQ(group.Multiplier(), 30.0);
    coin.SetActive(false);
    EXPECT_EQ(group.Multiplier(), 15.0);
    // The second 3.0 comes from adding the idle booster, which notifies without changing the
    // product.
    EXPECT_EQ(changes, (std::vector<double>{2.0, 3.0, 3.0, 30.0, 15.0}));
}

TEST_F(BoosterGroupTest, AnIdleMemberChangingItsValueStillRecalculates) {
    Booster idle(2.0, false);
    group.Add(idle);
    // Drops the notification raised by Add, leaving only the one from SetValue.
    changes.clear();
    idle.SetValue(5.0);
    EXPECT_EQ(changes, std::vector<double>{1.0});
}

TEST(ScnBoosterValueTest, IsTheOriginalTimesItsGroupMultiplier) {
    ScnBoosterValue sellPrice(ScientificNotation(50));
    EXPECT_EQ(sellPrice.Value().Mantissa(), 5.0);
    EXPECT_EQ(sellPrice.Value().Order(), 1);

    std::vector<ScientificNotation> seen;
    auto subscription = sellPrice.ValueChanged.Subscribe([&](ScientificNotation v) { seen.push_back(v); });
    Booster booster(2.5, true);
    sellPrice.BoosterGroup().Add(booster);
    // 50 * 2.5 = 125, held as 1.25 times ten to the power 2, while the original stays 50.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].Mantissa(), 1.25, 1e-12);
    EXPECT_EQ(seen[0].Order(), 2);
    EXPECT_EQ(sellPrice.OriginalValue().Mantissa(), 5.0);

    booster.SetActive(false);
    EXPECT_EQ(sellPrice.Value().Mantissa(), 5.0);
    EXPECT_EQ(sellPrice.Value().Order(), 1);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace Game
