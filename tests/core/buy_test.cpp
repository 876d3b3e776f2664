/*
 * Checks that a purchase or a sale either happens whole or changes nothing. TryBuy works with two
 * shapes of item, one that takes a number of levels and one that takes a single level, and both
 * are run through the same cases with a wallet each. The cap is tested before the currency is
 * touched, so a refusal there raises no failed-spend event. TrySell is the mirror image: units
 * leave a stock and their worth is credited to a wallet.
 */
#include "core/buy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game {
namespace {

// Takes several levels at once, like a factory.
class BatchItem {
public:
    BatchItem(int level, int cap) : _level(level), _cap(cap) {}
    int Level() const { return _level; }
    // The room left is a difference, which stays in range at the int limit: 2147483647 −
    // 2147483647 is 0, where level + 1 would overflow.
    int LevelsToCap() const { return _cap - _level; }
    void Upgrade(int levels) { _level += levels; }

private:
    int _level;
    int _cap;
};

// Takes one level per purchase, like a merchant or a knowledge level.
class SingleItem {
public:
    SingleItem(int level, int cap) : _level(level), _cap(cap) {}
    int Level() const { return _level; }
    bool IsMaxLevel() const { return _level >= _cap; }
    // Has no guard of its own, so the caller must ask IsMaxLevel first; at the int limit the
    // increment would overflow.
    void Upgrade() { ++_level; }

private:
    int _level;
    int _cap;
};

struct BuyCase {
    const char* name;
    int coins;
    int price;
    int level;
    int cap;
    int levels;
    bool bought;
};

const std::vector<BuyCase> kCases = {
    {"EnoughCoinsBuys", 100, 60, 3, 10, 1, true},
    {"ExactCoinsBuys", 60, 60, 3, 10, 1, true},
    {"ShortCoinsSpendNothing", 59, 60, 3, 10, 1, false},
    {"LevelAtItsCapSpendsNothing", 100, 60, 10, 10, 1, false},
    {"LevelAtTheIntLimitSpendsNothing", 100, 60, 2147483647, 2147483647, 1, false},
};

class BuyTest : public ::testing::TestWithParam<BuyCase> {};

TEST_P(BuyTest, SpendsThenUpgradesOrLeavesBothAlone) {
    const BuyCase& c = GetParam();
    Currency coins(c.coins);
    int failedSpends = 0;
    // Listens to the single item's wallet; the batch purchase has its own, so neither purchase can
    // use up the other's coins.
    auto failed = coins.FailedSpend.Subscribe([&](int) { ++failedSpends; });

    BatchItem batch(c.level, c.cap);
    Currency batchCoins(c.coins);
    SingleItem single(c.level, c.cap);

    EXPECT_EQ(TryBuy(batchCoins, c.price, batch, c.levels), c.bought);
    EXPECT_EQ(TryBuy(coins, c.price, single), c.bought);

    const int spent = c.bought ? c.price : 0;
    // Checked against both items, and the single one grows by one per purchase, so the rows of
    // this table must keep levels at 1. Batches of other sizes have their own table below.
    const int grown = c.bought ? c.levels : 0;
    EXPECT_EQ(batchCoins.Value(), c.coins - spent);
    EXPECT_EQ(batch.Level(), c.level + grown);
    EXPECT_EQ(coins.Value(), c.coins - spent);
    EXPECT_EQ(single.Level(), c.level + grown);
    // Only a real shortfall is reported; a refusal at the cap never reaches the currency.
    EXPECT_EQ(failedSpends, c.bought || c.level >= c.cap ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuyTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct BatchCase {
    const char* name;
    int level;
    int cap;
    int levels;
    bool bought;
};

// Several levels at once: the whole batch must fit below the cap, and a batch of none or of a
// negative count is no purchase.
const std::vector<BatchCase> kBatchCases = {
    {"BatchThatReachesTheCapBuys", 95, 100, 5, true},
    {"BatchThatWouldPassTheCapSpendsNothing", 96, 100, 5, false},
    {"NoLevelsSpendNothing", 0, 100, 0, false},
    {"NegativeLevelsSpendNothing", 0, 100, -3, false},
};

class BuyBatchTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BuyBatchTest, TheWholeBatchFitsOrNothingIsSpent) {
    const BatchCase& c = GetParam();
    Currency coins(1000);
    BatchItem item(c.level, c.cap);

    // The price of 300 is for the whole batch, not per level: five levels leave 700. With 1000
    // coins at hand, a refusal can come from the level count alone: 95 + 5 reaches the cap of 100
    // and buys, 96 + 5 would pass it.
    EXPECT_EQ(TryBuy(coins, 300, item, c.levels), c.bought);
    EXPECT_EQ(coins.Value(), c.bought ? 700 : 1000);
    EXPECT_EQ(item.Level(), c.bought ? c.level + c.levels : c.level);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuyBatchTest, ::testing::ValuesIn(kBatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuyOneLevelTest, TakesNoBatches) {
    Currency coins(1000);
    SingleItem item(0, 100);
    // Coins and room would allow five levels, but this item can take just one per purchase, so the
    // request is refused whole and not cut down to one.
    EXPECT_FALSE(TryBuy(coins, 300, item, 5));
    EXPECT_EQ(coins.Value(), 1000);
    EXPECT_EQ(item.Level(), 0);
}

struct SellCase {
    const char* name;
    int stock;
    int units;
    double multiplier;
    // Either the units asked for or 0: asking for 3 from a stock of 2 sells nothing, not 2.
    int sold;
    double coins;
};

// Price 7 a unit, from a stock into an empty wallet.
const std::vector<SellCase> kSellCases = {
    {"TheWholeStock", 10, 10, 1.0, 10, 70.0},
    {"PartOfTheStock", 10, 3, 1.0, 3, 21.0},
    {"ABoostedSaleEarnsTheMultiple", 10, 3, 2.0, 3, 42.0},
    {"MoreThanTheStockSellsNothing", 2, 3, 1.0, 0, 0.0},
    {"NoUnitsSellNothing", 10, 0, 1.0, 0, 0.0},
    {"NegativeUnitsSellNothing", 10, -4, 1.0, 0, 0.0},
};

class SellTest : public ::testing::TestWithParam<SellCase> {};

TEST_P(SellTest, TakesTheUnitsAndCreditsThemOrLeavesBothAlone) {
    const SellCase& c = GetParam();
    Currency stock(c.stock);
    ScnCurrency coins(ScientificNotation(0.0));
    int credits = 0;
    // Counts how often the wallet changes: a sale is one credit whatever its units, and a refused
    // sale must not announce a change at all.
    Subscription counted = coins.ValueChanged.Subscribe([&](ScientificNotation) { ++credits; });
    // Units times price times multiplier: 3 × 7 × 2 gives 42. The multiplier raises the coins,
    // while the stock still loses 3.
    const Sale sale = TrySell(stock, c.units, ScientificNotation(7.0), coins, c.multiplier);
    EXPECT_EQ(static_cast<bool>(sale), c.sold > 0);
    EXPECT_EQ(sale.Units, c.sold);
    EXPECT_DOUBLE_EQ(sale.Coins.ToDouble(), c.coins);
    EXPECT_EQ(stock.Value(), c.stock - c.sold);
    EXPECT_DOUBLE_EQ(coins.Value().ToDouble(), c.coins);
    EXPECT_EQ(credits, c.sold > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SellTest, ::testing::ValuesIn(kSellCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game
