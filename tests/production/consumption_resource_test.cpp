#include "production/consumption_resource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "automation/auto_trade_collection.h"
#include "boosters/temporary_booster.h"
#include "core/currency.h"
#include "production/catalogue_builder.h"
#include "support/fake_clock.h"
#include "support/scripted_random.h"

namespace Game {
namespace {

using Testing::Resource;

// Resource 1 yields 10 per cycle at level 1 and sells for 7. Resource 2 takes 4 of it per
// level, resource 3 takes 2 of it (after 1 of resource 2, so its line for resource 1 is second).
class ConsumptionTest : public ::testing::Test {
protected:
    // `beforeSale` subscribes to the producer ahead of the consumption tracker.
    void Load(int consumerLevel, int otherConsumerLevel, int merchants,
              std::function<void()> beforeSale = {}) {
        resources = std::make_unique<CraftResourceCollection>(
            CraftResourceCollectionSavedData{},
            std::vector{Resource(1, 10, 10, 7), Resource(2, 1, 10, 50, {{1, 4}}),
                        Resource(3, 1, 10, 90, {{2, 1}, {1, 2}})});
        factories = std::make_unique<FactoryResourceCollection>(
            Data::FactoryResourceCollectionSavedData{{{1, 1}, {2, consumerLevel}, {3, otherConsumerLevel}}},
            *resources, random);
        trade = std::make_unique<AutoTradeCollection>(
            std::vector<Data::AutoTradeSavedData>{{1, merchants, merchants}}, *resources);
        if (beforeSale)
            early =
                factories->GetItem(1)->OnProductionCompleted.Subscribe([beforeSale](int) { beforeSale(); });
        consumption = std::make_unique<ConsumptionResource>(*factories->GetItem(1), *factories,
                                                            *trade->GetItem(1), coins, booster);
    }
    void FinishCycleOfResource1() { factories->GetItem(1)->ProductionProgress().AddTime(4.5f); }

    Testing::FakeClock clock;
    Testing::ScriptedRandom random;
    ScnCurrency coins{ScientificNotation(0.0)};
    TemporaryBooster booster{clock, 2, TimeSpan::zero()};
    std::unique_ptr<CraftResourceCollection> resources;
    std::unique_ptr<FactoryResourceCollection> factories;
    std::unique_ptr<AutoTradeCollection> trade;
    Subscription early;
    std::unique_ptr<ConsumptionResource> consumption;
};

struct SaleCase {
    int consumerLevel;  // of resource 2, 4 units of resource 1 per level
    int merchants;
    int consumption;
    int sold;
};

class ConsumptionSale : public ConsumptionTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(ConsumptionSale, SellsAtMostTheMerchantsOutOfWhatConsumersDoNotTake) {
    const SaleCase c = GetParam();
    Load(c.consumerLevel, 0, c.merchants);
    EXPECT_EQ(consumption->Consumption(), c.consumption);

    FinishCycleOfResource1();
    // A waiting consumer takes its share as soon as the units arrive; the merchants sell from
    // what is left of this cycle's 10 units.
    const int taken = c.consumption <= 10 ? c.consumption : 0;
    EXPECT_EQ(resources->GetItem(1)->Value(), 10 - taken - c.sold);
    EXPECT_DOUBLE_EQ(coins.Value().ToDouble(), 7.0 * c.sold);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsumptionSale,
                         ::testing::Values(SaleCase{0, 3, 0, 3},    // nobody consumes: 3 sold, 7 stay
                                           SaleCase{3, 5, 12, 0},   // consumers need more than a cycle
                                           SaleCase{1, 100, 4, 6},  // only the surplus is sold
                                           SaleCase{1, 3, 4, 3},    // merchants limit the sale
                                           SaleCase{0, 0, 0, 0}));  // no merchants, no sale

// The merchants sell through the factory's one sale operation, which announces what it did.
TEST_F(ConsumptionTest, TheAutoTradeBoosterDoublesTheCoinsOfTheAnnouncedSale) {
    Load(0, 0, 3);
    std::vector<Sale> sales;
    Subscription sold = factories->GetItem(1)->Sold.Subscribe([&](const Sale& sale) { sales.push_back(sale); });
    booster.Add(std::chrono::minutes(30));
    FinishCycleOfResource1();
    EXPECT_DOUBLE_EQ(coins.Value().ToDouble(), 42.0);
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0].Units, 3);
    EXPECT_DOUBLE_EQ(sales[0].Coins.ToDouble(), 42.0);
}

TEST_F(ConsumptionTest, SalesCarryTheBoostedSellPrice) {
    Load(0, 0, 3);
    Booster coinBooster(2.0, true);
    factories->GetItem(1)->SellPrice().BoosterGroup().Add(coinBooster);
    FinishCycleOfResource1();
    EXPECT_DOUBLE_EQ(coins.Value().ToDouble(), 42.0);
}

TEST_F(ConsumptionTest, ConsumptionFollowsEveryConsumerLevel) {
    Load(2, 1, 0);
    EXPECT_EQ(consumption->Consumption(), 2 * 4 + 1 * 2);
    ASSERT_EQ(consumption->SpendingCollection().size(), 2u);

    std::vector<int> announced;
    auto s = consumption->OnChangeConsumption.Subscribe([&](int value) { announced.push_back(value); });
    factories->GetItem(2)->Upgrade(1);
    factories->GetItem(3)->Upgrade(2);
    EXPECT_EQ(announced, (std::vector<int>{14, 18}));
}

TEST_F(ConsumptionTest, ParkedAndBoughtMerchantsCountFromTheNextSale) {
    Load(0, 0, 3);
    AutoTradeResource& merchants = *trade->GetItem(1);
    merchants.SubActiveMerchants();
    FinishCycleOfResource1();
    EXPECT_EQ(resources->GetItem(1)->Value(), 10 - 2);

    merchants.Upgrade();  // one parked: the new one waits too
    merchants.AddActiveMerchants();
    merchants.AddActiveMerchants();
    FinishCycleOfResource1();
    EXPECT_EQ(resources->GetItem(1)->Value(), 8 + 10 - 4);
    EXPECT_DOUBLE_EQ(coins.Value().ToDouble(), 7.0 * (2 + 4));
}

TEST_F(ConsumptionTest, NoCoinsWhenTheStockWasDrainedBeforeTheSale) {
    Load(0, 0, 3, [this] {
        CraftResource& stock = *resources->GetItem(1);
        stock.TrySpend(stock.Value());
    });
    int sales = 0;
    Subscription sold = factories->GetItem(1)->Sold.Subscribe([&](const Sale&) { ++sales; });
    FinishCycleOfResource1();
    EXPECT_EQ(resources->GetItem(1)->Value(), 0);
    EXPECT_TRUE(coins.Value().IsZero());
    EXPECT_EQ(sales, 0);
}

}  // namespace
}  // namespace Game
