// A small economy run step by step on the production timer with a fake clock: raw resources
// feed an intermediate good, which with a raw resource feeds a finished good; merchants sell
// the surplus into the wallet; an upgrade moves consumption; the auto-trade booster runs out
// on the clock. Every figure checked is derived from the catalogue, levels and merchants.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "automation/auto_trade_collection.h"
#include "boosters/temporary_booster.h"
#include "core/currency.h"
#include "production/catalogue_builder.h"
#include "production/consumption_resource.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "production/production_timer.h"
#include "support/fake_services.h"

namespace Game {
namespace {

using Testing::Resource;

// Coins add up in big-number arithmetic, the ledger in doubles: equal up to rounding.
#define EXPECT_COINS(actual, expected) EXPECT_NEAR(actual, expected, 1e-9 * std::abs(expected) + 1e-9)

constexpr int Ore = 1, Coal = 2, Iron = 3, Tools = 4;
// Frames of a quarter second: cycles (4.5 s, the scripted random's lowest value) end exactly
// on a frame.
constexpr float Frame = 0.25f;
constexpr int FramesPerCycle = 18;

class ProductionChain : public ::testing::Test {
protected:
    ProductionChain() {
        resources = std::make_unique<CraftResourceCollection>(
            CraftResourceCollectionSavedData{},
            std::vector{Resource(Ore, 4, 10, 1), Resource(Coal, 2, 10, 3),
                        Resource(Iron, 1, 100, 20, {{Ore, 2}, {Coal, 1}}),
                        Resource(Tools, 1, 5, 100, {{Iron, 2}, {Ore, 1}})});
        factories = std::make_unique<FactoryResourceCollection>(
            Data::FactoryResourceCollectionSavedData{{{Ore, 2}, {Coal, 1}, {Iron, 2}, {Tools, 1}}},
            *resources, services.random);
        trade = std::make_unique<AutoTradeCollection>(
            std::vector<Data::AutoTradeSavedData>{{Ore, 5, 5}, {Coal, 1, 1}, {Iron, 2, 2}, {Tools, 3, 3}},
            *resources);
        for (FactoryResource& factory : *factories) {
            consumption.push_back(std::make_unique<ConsumptionResource>(
                factory, *factories, *trade->GetItem(factory.Id()), coins, booster));
            watch.push_back(factory.OnProductionCompleted.Subscribe([this, &factory](int units) {
                ++completed[factory.Id()];
                produced[factory.Id()] += units;
                // What this finished cycle took from each ingredient, at the level it started with.
                for (const auto& line : factory.Recipe())
                    taken[line.Resource().Config().Id()] += units / factory.CountProduction() * line.Count();
            }));
        }
        timer = std::make_unique<ProductionTimer>();
        timer->Init(*factories);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            services.clock.Advance(std::chrono::milliseconds(250));
            timer->Advance(Frame);
        }
    }
    // Units sold by merchants so far: whatever was produced and is neither in stock nor taken
    // by consumers, counting what the running cycles have already taken.
    int Sold(int id) {
        int inRunningCycles = 0;
        for (const FactoryResource& factory : *factories) {
            if (!factory.ProductionProgress().IsProduces()) continue;
            for (const auto& line : factory.Recipe())
                if (line.Resource().Config().Id() == id)
                    inRunningCycles +=
                        factory.ReservedCountResources() / factory.CountProduction() * line.Count();
        }
        return produced[id] - resources->GetItem(id)->Value() - taken[id] - inRunningCycles;
    }
    double SalesValue() {
        double value = 0;
        for (const CraftResource& resource : *resources)
            value += Sold(resource.Config().Id()) * resource.Config().SellPrice().ToDouble();
        return value;
    }

    Testing::FakeServices services;
    ScnCurrency coins{ScientificNotation(0.0)};
    TemporaryBooster booster{services.clock, 2, TimeSpan::zero()};
    std::unique_ptr<CraftResourceCollection> resources;
    std::unique_ptr<FactoryResourceCollection> factories;
    std::unique_ptr<AutoTradeCollection> trade;
    std::vector<std::unique_ptr<ConsumptionResource>> consumption;
    std::vector<Subscription> watch;
    std::map<int, int> completed, produced, taken;
    std::unique_ptr<ProductionTimer> timer;
};

TEST_F(ProductionChain, RawGoodsFeedFinishedGoodsAndMerchantsSellOnlyTheSurplus) {
    const int cycles = 40;
    Run(cycles * FramesPerCycle);

    // Raw factories never wait.
    EXPECT_EQ(completed[Ore], cycles);
    EXPECT_EQ(completed[Coal], cycles);
    // The intermediate good waits one cycle for its first coal; the finished good one more
    // for its first iron. After that they keep pace.
    EXPECT_GE(completed[Iron], cycles - 2);
    EXPECT_GE(completed[Tools], cycles - 3);
    EXPECT_EQ(produced[Tools], completed[Tools]);

    // Ore: 8 per cycle, consumers take 2 × 2 + 1 × 1 = 5, five merchants sell the other 3.
    EXPECT_EQ(consumption[Ore - 1]->Consumption(), 5);
    EXPECT_EQ(Sold(Ore), 3 * completed[Ore]);
    // Coal: everything made is needed, so its merchant never sells.
    EXPECT_EQ(Sold(Coal), 0);
    // Iron is all taken by tools (2 per cycle each); tools have no consumers and sell 1 per
    // cycle (1 made, 3 merchants).
    EXPECT_EQ(Sold(Iron), 0);
    EXPECT_EQ(Sold(Tools), completed[Tools]);
    // Every coin in the wallet comes from those sales at the catalogue prices.
    EXPECT_COINS(coins.Value().ToDouble(), SalesValue());
    EXPECT_GT(coins.Value().ToDouble(), 0.0);
}

TEST_F(ProductionChain, AnUpgradePaidFromSalesMovesConsumptionAndSlowsAStarvedFactory) {
    Run(20 * FramesPerCycle);
    FactoryResource& tools = *factories->GetItem(Tools);
    const ScientificNotation price = tools.PriceUpgrade().GetPriceForLevel(1);
    ASSERT_TRUE(coins.TrySpend(price));
    const double spent = price.ToDouble();
    tools.Upgrade(1);
    // Tools now take 2 ore per cycle: ore consumption 6, so 2 of every 8 are sold.
    EXPECT_EQ(consumption[Ore - 1]->Consumption(), 6);
    EXPECT_EQ(consumption[Iron - 1]->Consumption(), 4);

    const auto before = completed;
    const int soldOreBefore = Sold(Ore);
    Run(40 * FramesPerCycle);
    EXPECT_EQ(Sold(Ore) - soldOreBefore, 2 * (completed[Ore] - before.at(Ore)));
    // Two iron a cycle against four needed: the tools factory runs every other cycle.
    const int ironMade = completed[Iron] - before.at(Iron);
    const int toolsCycles = completed[Tools] - before.at(Tools);
    EXPECT_NEAR(toolsCycles, ironMade / 2, 1);
    EXPECT_COINS(coins.Value().ToDouble(), SalesValue() - spent);
}

TEST_F(ProductionChain, TheAutoTradeBoosterDoublesSalesUntilTheClockPassesItsEnd) {
    Run(4 * FramesPerCycle);
    const double plainBefore = SalesValue();
    EXPECT_COINS(coins.Value().ToDouble(), plainBefore);

    // Raw goods sell at the end of each 4.5 s cycle; tools a frame earlier, since their cycle
    // starts in the frame their iron arrives and gets that frame's time. Every sale up to
    // 40.5 s falls inside the booster's 42 s; the run stops at 42.5 s, before the next sale.
    booster.Add(std::chrono::seconds(42));
    Run(170);
    const double boosted = SalesValue() - plainBefore;
    EXPECT_FALSE(booster.IsActive());
    EXPECT_GT(boosted, 0.0);
    EXPECT_COINS(coins.Value().ToDouble(), plainBefore + 2 * boosted);

    const double coinsAtEnd = coins.Value().ToDouble();
    const double salesAtEnd = SalesValue();
    Run(10 * FramesPerCycle);
    EXPECT_COINS(coins.Value().ToDouble() - coinsAtEnd, SalesValue() - salesAtEnd);
}

TEST_F(ProductionChain, StockChecksHappenOnlyAtCycleStartsAndWhileWaiting) {
    Run(10 * FramesPerCycle);
    std::uint64_t checks = 0;
    for (const FactoryResource& factory : *factories) checks += factory.Recipe().ChecksCount();
    int cycles = 0;
    for (const auto& [id, count] : completed) cycles += count;
    // A few checks per cycle, where checking every frame would cost frames × factories.
    EXPECT_GT(checks, 0u);
    EXPECT_LT(checks, static_cast<std::uint64_t>(4 * (cycles + 4)));
}

}  // namespace
}  // namespace Game
