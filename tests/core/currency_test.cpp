/*
 * Checks the integer currency and its counterpart for very large amounts. Both announce a new
 * amount through ValueChanged and a refused spend through FailedSpend, which carries what was
 * missing. The large one compares amounts with a tolerance and can be built from a saved record
 * and written back to one.
 */
#include "core/currency.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Game {
namespace {

TEST(CurrencyTest, AddNotifiesEveryTimeAndRefusesNegativeAmounts) {
    Currency gems(3);
    std::vector<int> seen;
    auto subscription = gems.ValueChanged.Subscribe([&](int value) { seen.push_back(value); });
    gems.Add(4);
    // Adding zero is allowed and still notifies, which is why 7 appears twice below.
    gems.Add(0);
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
    // Caught by hand instead of with EXPECT_THROW because the message is part of what is checked.
    try {
        gems.Add(-1);
        FAIL() << "a negative amount was added";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The value cannot be less than zero");
    }
    // The refused amount must change neither the value nor the number of notifications.
    EXPECT_EQ(gems.Value(), 7);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(CurrencyTest, TrySpendReportsTheShortfall) {
    Currency gems(3);
    std::vector<int> shortfalls;
    int changes = 0;
    auto failed = gems.FailedSpend.Subscribe([&](int missing) { shortfalls.push_back(missing); });
    auto changed = gems.ValueChanged.Subscribe([&](int) { ++changes; });
    EXPECT_FALSE(gems.TrySpend(10));
    // The shortfall is the price minus what is held, 10 - 3 = 7.
    EXPECT_EQ(shortfalls, std::vector<int>{7});
    EXPECT_EQ(gems.Value(), 3);
    EXPECT_EQ(changes, 0);
    // Spending the exact amount held is allowed and leaves zero.
    EXPECT_TRUE(gems.TrySpend(3));
    EXPECT_EQ(gems.Value(), 0);
    EXPECT_EQ(changes, 1);
}

TEST(ScnCurrencyTest, AddAndSpendBigAmounts) {
    ScnCurrency coins(ScientificNotation(1.5, 6));
    std::vector<ScientificNotation> seen;
    auto subscription = coins.ValueChanged.Subscribe([&](ScientificNotation v) { seen.push_back(v); });
    // 5e5 is brought to the order of 1.5e6 before adding, 1.5 + 0.5, so the sum is 2.0 at order 6.
    coins.Add(ScientificNotation(5, 5));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].Mantissa(), 2.0, 1e-12);
    EXPECT_EQ(seen[0].Order(), 6);
    EXPECT_TRUE(coins.TrySpend(ScientificNotation(2, 6)));
    EXPECT_TRUE(coins.Value().IsZero());
    EXPECT_THROW(coins.Add(ScientificNotation(-2.0)), std::invalid_argument);
}

TEST(ScnCurrencyTest, FailedSpendCarriesThePriceMinusTheAmountWhenObserved) {
    ScnCurrency coins(ScientificNotation(40));
    EXPECT_FALSE(coins.TrySpend(ScientificNotation(100)));  // nobody listens: nothing to compute
    std::vector<ScientificNotation> shortfalls;
    auto failed = coins.FailedSpend.Subscribe([&](ScientificNotation v) { shortfalls.push_back(v); });
    EXPECT_FALSE(coins.TrySpend(ScientificNotation(100)));
    ASSERT_EQ(shortfalls.size(), 1u);
    EXPECT_NEAR(shortfalls[0].Mantissa(), 6.0, 1e-12);
    // 100 - 40 = 60, held as a mantissa of 6 and an order of 1.
    EXPECT_EQ(shortfalls[0].Order(), 1);
    EXPECT_NEAR(coins.Value().Mantissa(), 4.0, 1e-12);
}

TEST(ScnCurrencyTest, AmountsEqualToNineDecimalsCoverEachOther) {
    ScnCurrency coins(ScientificNotation(1.0000000001, 8));
    // The price is larger by 0.03 in plain numbers, but the mantissas differ only in the tenth
    // decimal. The spend must succeed and leave a true zero, not a small negative rest.
    EXPECT_TRUE(coins.TrySpend(ScientificNotation(1.0000000004, 8)));
    EXPECT_TRUE(coins.Value().IsZero());
}

TEST(ScnCurrencyTest, ARecordIsNormalisedAndGivenBackAsHeld) {
    // The record may hold any mantissa: 150 at order 2 is 15,000, which is kept as 1.5 at order 4.
    ScnCurrency coins(Data::ScientificNotationData(150, 2));
    EXPECT_NEAR(coins.Value().Mantissa(), 1.5, 1e-12);
    EXPECT_EQ(coins.Value().Order(), 4);
    const Data::ScientificNotationData data = coins.GetData();
    // Compared exactly, because saving must copy the held mantissa without calculating it again.
    EXPECT_EQ(data.Mantissa, coins.Value().Mantissa());
    EXPECT_EQ(data.Order, 4);
}

}  // namespace
}  // namespace Game
