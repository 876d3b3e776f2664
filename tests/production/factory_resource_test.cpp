/*
 * Checks how factories turn ingredients into stock over timed cycles, and how they are upgraded,
 * priced, saved and loaded. A cycle takes its ingredients and fixes its output when it starts,
 * adds the units to the stock when its time is up, and the next one begins at once if the stock
 * allows. Load builds the stocks first and the factories on top of them, and FinishCycle then
 * moves time forward by hand. The last tests build the collections directly to check recipes and
 * the list of consumers.
 */
#include "production/factory_resource.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "production/catalogue_builder.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "support/scripted_random.h"

namespace Game {
namespace {

using Testing::Resource;

// Resource 1 is raw (2 per level and cycle); resource 2 takes 5 of resource 1 per level.
class FactoryTest : public ::testing::Test {
protected:
    void Load(std::vector<CraftResourceSavedData> stocks,
              std::vector<Data::FactoryResourceSavedData> levels) {
        // The old factories were built on the old stocks, so on a second Load they have to go
        // before those stocks are replaced.
        factories.reset();
        resources = std::make_unique<CraftResourceCollection>(
            CraftResourceCollectionSavedData{std::move(stocks)},
            std::vector{Resource(1, 2, 100), Resource(2, 1, 300, 9, {{1, 5}})});
        factories = std::make_unique<FactoryResourceCollection>(
            Data::FactoryResourceCollectionSavedData{std::move(levels)}, *resources, random);
    }
    // The result of GetItem is used unchecked, so pass only the ids that Load creates, 1 and 2.
    FactoryResource& Factory(int id) { return *factories->GetItem(id); }
    CraftResource& Stock(int id) { return *resources->GetItem(id); }
    // Runs the factory's cycle to its end (cycles last 4.5 s: the scripted random's lowest value).
    void FinishCycle(int id) { Factory(id).ProductionProgress().AddTime(4.5f); }

    Testing::ScriptedRandom random;
    std::unique_ptr<CraftResourceCollection> resources;
    // Declared after the stocks and the random source, so the factories are destroyed before what
    // they were built on.
    std::unique_ptr<FactoryResourceCollection> factories;
};

TEST_F(FactoryTest, LevelZeroTakesNothingAndTheFirstUpgradeStartsACycleInTheSameCall) {
    Load({{1, 50}}, {});
    FactoryResource& factory = Factory(2);
    EXPECT_FALSE(factory.ProductionProgress().IsProduces());
    FinishCycle(2);
    EXPECT_EQ(Stock(1).Value(), 50);

    std::vector<int> levels;
    auto s = factory.OnChangeLevel.Subscribe([&](int level) { levels.push_back(level); });
    // Going from level 0 to 1 takes 1 × 5 units at once, 50 - 5 = 45, and reserves 1 × 1 unit of
    // output for the end of the cycle.
    factory.Upgrade(1);
    EXPECT_EQ(levels, std::vector<int>{1});
    EXPECT_TRUE(factory.ProductionProgress().IsProduces());
    EXPECT_EQ(Stock(1).Value(), 45);
    EXPECT_EQ(factory.ReservedCountResources(), 1);
}

TEST_F(FactoryTest, ARawFactoryProducesEveryCycleAndAnnouncesTheUnits) {
    Load({}, {{1, 3}});
    std::vector<int> completed;
    auto s = Factory(1).OnProductionCompleted.Subscribe([&](int units) { completed.push_back(units); });
    // Each cycle yields 3 levels × 2 = 6 units, 24 after four. A raw factory has no ingredients to
    // wait for, so it is running again after each one.
    for (int cycle = 0; cycle < 4; ++cycle) FinishCycle(1);
    EXPECT_EQ(completed, (std::vector<int>{6, 6, 6, 6}));
    EXPECT_EQ(Stock(1).Value(), 24);
    EXPECT_TRUE(Factory(1).ProductionProgress().IsProduces());
}

TEST_F(FactoryTest, ShortIngredientsMakeTheFactoryWaitUntilTheStockAllows) {
    // Level 2 needs 10 of resource 1; 9 is one short.
    Load({{1, 9}}, {{2, 2}});
    FactoryResource& factory = Factory(2);
    EXPECT_FALSE(factory.IsEnougntResources());
    EXPECT_FALSE(factory.ProductionProgress().IsProduces());
    EXPECT_EQ(Stock(1).Value(), 9);

    // The tenth unit itself starts the cycle: the waiting factory reacts to the stock change, with
    // no further call from the test.
    Stock(1).Add(1);
    EXPECT_TRUE(factory.IsEnougntResources());
    EXPECT_TRUE(factory.ProductionProgress().IsProduces());
    EXPECT_EQ(Stock(1).Value(), 0);

    // Once running it no longer watches the stock: further changes check nothing.
    const auto checks = factory.Recipe().ChecksCount();
    Stock(1).Add(3);
    Stock(1).Add(3);
    EXPECT_EQ(factory.Recipe().ChecksCount(), checks);
}

TEST_F(FactoryTest, AnUpgradeDuringACycleCountsFromTheNextCycle) {
    Load({}, {{1, 3}});
    FactoryResource& factory = Factory(1);
    factory.Upgrade(1);
    EXPECT_EQ(factory.Level(), 4);
    FinishCycle(1);
    EXPECT_EQ(Stock(1).Value(), 6);  // 3 × 2, reserved when the cycle started
    FinishCycle(1);
    // The second cycle started at level 4, so it adds 4 × 2 = 8 to the 6 already there.
    EXPECT_EQ(Stock(1).Value(), 14);
}

TEST_F(FactoryTest, PriceFollowsTheLevelAndSellPriceStartsAtTheCatalogueValue) {
    Load({}, {{1, 10}});
    FactoryResource& factory = Factory(1);
    // The base price of 100 grows by 7 percent per level: about 196.72 at level 10 and 275.90 at
    // level 15.
    EXPECT_NEAR(
        factory.PriceUpgrade().Value().ToDouble(),
        100 * std::pow(1.07, 10), 1e-6);
    int upgraded = 0;
    auto s = factory.Upgraded.Subscribe([&](FactoryResource& f) {
        EXPECT_EQ(&f, &factory);
        ++upgraded;
    });
    factory.Upgrade(5);
    // An upgrade by five levels is announced once, not once per level.
    EXPECT_EQ(upgraded, 1);
    EXPECT_NEAR(
        factory.PriceUpgrade().Value().ToDouble(),
        100 * std::pow(1.07, 15), 1e-6);
    EXPECT_DOUBLE_EQ(Factory(2).SellPrice().Value().Mantissa(), 9.0);
}

TEST_F(FactoryTest, LevelsOnlyGrow) {
    Load({}, {{1, 3}});
    EXPECT_THROW(Factory(1).Upgrade(-1), std::invalid_argument);
    // 3 + INT_MAX would overflow an int. The refusal must come before any change, so the level is
    // still 3 afterwards.
    EXPECT_THROW(Factory(1).Upgrade(INT_MAX), std::invalid_argument);
    EXPECT_EQ(Factory(1).Level(), 3);
}

TEST_F(FactoryTest, SavingAndLoadingKeepsLevelsAndStocksButRestartsEveryCycle) {
    Load({{1, 40}}, {{1, 2}, {2, 1}, {7, 9}});
    Factory(1).ProductionProgress().AddTime(3.0f);
    // The saved entry for id 7 has no resource in the catalogue and is dropped, so it does not
    // come back when saving.
    EXPECT_EQ(factories->GetData(), (std::vector<Data::FactoryResourceSavedData>{{1, 2}, {2, 1}}));

    // Both are taken before Load destroys the collections. Load receives copies, so savedStocks
    // can still serve for the comparison below.
    auto savedLevels = factories->GetData();
    auto savedStocks = resources->GetData();
    Load(savedStocks, savedLevels);
    EXPECT_EQ(Factory(1).Level(), 2);
    EXPECT_EQ(Factory(2).Level(), 1);
    EXPECT_FLOAT_EQ(Factory(1).ProductionProgress().CurrentTimeProduction(), 0.0f);
    EXPECT_TRUE(Factory(1).ProductionProgress().IsProduces());
    // The loaded level-1 factory of resource 2 took its ingredients for a fresh cycle again.
    EXPECT_EQ(Stock(1).Value(), savedStocks[0].Value - 5);
}

TEST_F(FactoryTest, DamagedSavedLevelsAreBroughtIntoRange) {
    Load({{1, 40}}, {{2, -4}});
    // A negative level becomes 0, so no cycle starts and no ingredients are taken.
    EXPECT_EQ(Factory(2).Level(), 0);
    EXPECT_FALSE(Factory(2).ProductionProgress().IsProduces());
    EXPECT_EQ(Stock(1).Value(), 40);

    // A level near the int limit loads capped, and the stock it fills saturates instead of
    // wrapping to a negative number.
    Load({{1, 40}}, {{1, INT_MAX}});
    EXPECT_EQ(Factory(1).Level(), FactoryResource::MaxSavedLevel);
    EXPECT_EQ(Factory(1).ReservedCountResources(), 2 * FactoryResource::MaxSavedLevel);
    // The division gives the full cycles that fit below the limit. The loop runs two more than
    // that, so the stock is certain to hit INT_MAX and be pushed against it.
    for (int cycle = 0; cycle <= INT_MAX / (2 * FactoryResource::MaxSavedLevel) + 1; ++cycle) FinishCycle(1);
    EXPECT_EQ(Stock(1).Value(), INT_MAX);
}

TEST(FactoryResourceCollection, ARecipeNamingAResourceOutsideTheStocksFailsAtConstruction) {
    Testing::ScriptedRandom random;
    CraftResourceCollection resources({}, {Resource(1, 1, 10, 1, {{5, 1}})});
    // The stocks accept the recipe with the unknown resource 5; it is the factories, which have to
    // look the ingredient up, that refuse it.
    EXPECT_THROW(FactoryResourceCollection({}, resources, random), std::invalid_argument);
}

TEST(FactoryResourceCollection, ListsTheConsumersOfEachResourceInIdOrderOnceWithTheirFirstCount) {
    Testing::ScriptedRandom random;
    // Resource 3 names resource 1 twice, with 2 and then 5. It must be listed once, with the first
    // count, 2.
    CraftResourceCollection resources(
        {}, {Resource(1), Resource(2, 1, 10, 1, {{1, 4}}), Resource(3, 1, 10, 1, {{2, 1}, {1, 2}, {1, 5}}),
             Resource(4, 1, 10, 1, {{2, 3}})});
    FactoryResourceCollection factories({}, resources, random);
    auto listed = [&](int id) {
        std::vector<std::pair<int, int>> consumers;
        for (const auto& consumer : factories.ConsumersOf(id))
            consumers.emplace_back(consumer.Factory->Id(), consumer.CountSpend);
        return consumers;
    };
    EXPECT_EQ(listed(1), (std::vector<std::pair<int, int>>{{2, 4}, {3, 2}}));
    EXPECT_EQ(listed(2), (std::vector<std::pair<int, int>>{{3, 1}, {4, 3}}));
    EXPECT_TRUE(listed(4).empty());
    // An id that does not exist gives an empty list, just like a resource nobody consumes.
    EXPECT_TRUE(listed(99).empty());
}

}  // namespace
}  // namespace Game
