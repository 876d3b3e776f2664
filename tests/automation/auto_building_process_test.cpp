/*
 * Tests automatic factory building in two layers: the queue of factories waiting for levels, and
 * the process that buys those levels in timed cycles. The queue holds researched factories below
 * their target level and updates itself from research, level and target events. The process picks
 * a factory from it, waits three seconds by the clock, buys what the coins allow for that pick,
 * then picks again. Both work on the fixture's shared collections and wallet, so Build has to run
 * before a queue or process is made.
 */
#include "automation/auto_building_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "automation/auto_building_collection.h"
#include "automation/auto_building_queue.h"
#include "core/currency.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "research/research_resource_collection.h"
#include "research/test_catalogue.h"
#include "support/fake_services.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Testing::RoundedDouble;

// Nine resources without recipes; resource n's factory costs n coins at level 0.
class AutoBuildingQueueTest : public ::testing::Test {
protected:
    // In each auto building row the first number is the id and the last the target level, so {5,
    // 2, 0} has no target. Ids missing from `researched` count as not researched, and factories
    // missing from `levels` start at level 0.
    void Build(std::vector<Data::AutoBuildingSavedData> autoBuilding, std::vector<int> researched,
               std::vector<Data::FactoryResourceSavedData> levels = {}, double coinsHeld = 0.0) {
        resources = std::make_unique<CraftResourceCollection>(
            CraftResourceCollectionSavedData{},
            Testing::MakeCatalogue({{1, 10, 1}, {2, 10, 2}, {3, 10, 3}, {4, 10, 4}, {5, 10, 5}, {6, 10, 6},
                                    {7, 10, 7}, {8, 10, 8}, {9, 10, 9}}));
        factories = std::make_unique<FactoryResourceCollection>(Data::FactoryResourceCollectionSavedData{levels},
                                                                *resources, fakes.random);
        Data::ResearchResourceCollectionSavedData researchRecord;
        for (int id : researched) researchRecord.ResearchCollection.push_back({id, true, {1.0, 1}});
        researches = std::make_unique<ResearchResourceCollection>(researchRecord, *resources);
        autoBuildings = std::make_unique<AutoBuildingCollection>(
            Data::AutoBuildingCollectionSavedData{true, std::move(autoBuilding)}, *resources);
        coins = std::make_unique<ScnCurrency>(ScientificNotation(coinsHeld));
    }
    // Keeps the queue's own order, so the comparisons check the sorting as well as the membership.
    std::vector<int> Ids(const AutoBuildingQueue& queue) const {
        std::vector<int> ids;
        for (const AutoBuildingFactoryData& data : queue.Items()) ids.push_back(data.Id());
        return ids;
    }
    // Ten is enough to finish the research in one step, which raises the event the queue listens
    // to.
    void Research(int id) { researches->GetItem(id)->Add(ScientificNotation(10.0)); }

    // Members are destroyed in reverse order, so the collections built over `resources` go before
    // it, and the fakes go last.
    Testing::FakeServices fakes;
    std::unique_ptr<CraftResourceCollection> resources;
    std::unique_ptr<FactoryResourceCollection> factories;
    std::unique_ptr<ResearchResourceCollection> researches;
    std::unique_ptr<AutoBuildingCollection> autoBuildings;
    std::unique_ptr<ScnCurrency> coins;
};

TEST_F(AutoBuildingQueueTest, HoldsResearchedFactoriesBelowTargetInAscendingId) {
    Build({{3, 2, 2}, {5, 2, 0}, {7, 2, 2}, {9, 2, 2}, {4, 2, 2}}, {3, 5, 7, 4}, {{4, 2}});
    AutoBuildingQueue queue(*autoBuildings, *factories, *researches, *coins);
    EXPECT_EQ(Ids(queue), (std::vector<int>{3, 7}));  // 4 is at its target, 5 has none, 9 is not researched

    Research(9);
    EXPECT_EQ(Ids(queue), (std::vector<int>{3, 7, 9}));
    autoBuildings->GetItem(5)->AddTargetLevel();
    // 5 arrives last but lands between 3 and 7: the place follows the id, not the time of joining.
    EXPECT_EQ(Ids(queue), (std::vector<int>{3, 5, 7, 9}));
    EXPECT_EQ(queue.TryGetData(5)->Factory().Id(), 5);
    EXPECT_FALSE(queue.TryGetData(4).has_value());
}

TEST_F(AutoBuildingQueueTest, EntriesLeaveWhenTheFactoryReachesTheTargetOrTheTargetDrops) {
    Build({{3, 4, 4}, {7, 4, 4}}, {3, 7});
    AutoBuildingQueue queue(*autoBuildings, *factories, *researches, *coins);
    int active = 0;
    int empty = 0;
    auto a = queue.QueueActive.Subscribe([&] { ++active; });
    auto e = queue.QueueEmpty.Subscribe([&] { ++empty; });

    // Level 3 is still below the target of 4, so the entry stays; the next level reaches the
    // target and removes it.
    factories->GetItem(3)->Upgrade(3);
    EXPECT_EQ(Ids(queue), (std::vector<int>{3, 7}));
    factories->GetItem(3)->Upgrade(1);
    EXPECT_EQ(Ids(queue), std::vector<int>{7});
    // Factory 7 is at level 0, so its entry leaves only when the fourth step brings the target
    // from 4 down to 0. The queue is then empty for the first time, hence a single QueueEmpty.
    autoBuildings->GetItem(7)->SubTargetLevel();
    autoBuildings->GetItem(7)->SubTargetLevel();
    autoBuildings->GetItem(7)->SubTargetLevel();
    autoBuildings->GetItem(7)->SubTargetLevel();
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_EQ(empty, 1);
    EXPECT_FALSE(queue.GetFactory().has_value());

    autoBuildings->GetItem(7)->AddTargetLevel();  // back above the factory's level
    EXPECT_EQ(Ids(queue), std::vector<int>{7});
    autoBuildings->GetItem(3)->Upgrade();  // target 5 now, above level 4
    EXPECT_EQ(Ids(queue), (std::vector<int>{3, 7}));
    // Raised when 7 entered the empty queue, but not when 3 joined a queue that already had an
    // entry.
    EXPECT_EQ(active, 1);
}

TEST_F(AutoBuildingQueueTest, GetFactoryPrefersTheLargestAffordableId) {
    Build({{3, 2, 2}, {7, 2, 2}, {9, 2, 2}}, {3, 7, 9});
    AutoBuildingQueue queue(*autoBuildings, *factories, *researches, *coins);
    struct Case {
        double coins;
        int expected;
    };
    // The prices are 3, 7 and 9. 8 coins give 7, and an exact price is enough, as with 7, 9 and 3.
    // With 2 coins nothing is affordable, and the largest id, 9, is returned instead of nothing.
    for (const Case& c : {Case{8, 7}, Case{7, 7}, Case{9, 9}, Case{2, 9}, Case{3, 3}}) {
        // Spends the whole wallet, so each case holds exactly its own coins.
        coins->TrySpend(coins->Value());
        coins->Add(ScientificNotation(c.coins));
        EXPECT_EQ(queue.GetFactory()->Id(), c.expected) << c.coins;
    }
}

TEST_F(AutoBuildingQueueTest, DestroyedQueueStopsListening) {
    Build({{3, 2, 2}, {4, 2, 2}}, {3});
    auto queue = std::make_unique<AutoBuildingQueue>(*autoBuildings, *factories, *researches, *coins);
    // Shows that the queue was listening at all; otherwise the checks after the reset would prove
    // nothing. 4 is not researched, so the queue has to wait for its research.
    ASSERT_TRUE(researches->GetItem(4)->Researched.HasSubscribers());
    ASSERT_TRUE(autoBuildings->GetItem(3)->TargetLevelChanged.HasSubscribers());
    queue.reset();
    EXPECT_FALSE(researches->GetItem(4)->Researched.HasSubscribers());
    EXPECT_FALSE(autoBuildings->GetItem(3)->TargetLevelChanged.HasSubscribers());
    EXPECT_FALSE(autoBuildings->GetItem(4)->TargetLevelChanged.HasSubscribers());
}

// The process with the device clock moved by hand.
class AutoBuildingProcessTest : public AutoBuildingQueueTest {
protected:
    void Start() {
        process = std::make_unique<AutoBuildingProcess>(*autoBuildings, *factories, *researches, *coins, fakes.clock);
        // Subscribed before the first Advance, which makes the first pick, so `picks` includes it.
        selected = process->FactorySelected.Subscribe([this](const AutoBuildingFactoryData& d) { picks.push_back(d.Id()); });
        process->Advance(0.016);
    }
    // Wall-clock seconds pass, one advance at the end.
    void Wait(TimeSpan span) {
        // The cycle is timed by this clock; the 0.016 passed to Advance does not bring its end
        // nearer.
        fakes.clock.Advance(span);
        process->Advance(0.016);
    }
    // One 3-second cycle: the timer ends once the clock is strictly past its end.
    void Cycle() { Wait(3s + 1ms); }

    std::unique_ptr<AutoBuildingProcess> process;
    std::vector<int> picks;
    // Declared after the process, so the subscription is released before the process it came from.
    Subscription selected;
};

TEST_F(AutoBuildingProcessTest, BuysAtMostTwentyFiveLevelsPerCycle) {
    // The wallet is far larger than the cost, so only the limit per cycle counts: 10 + 25 = 35,
    // then the 15 levels left to the target of 50.
    Build({{3, 50, 50}}, {3}, {{3, 10}}, 1e12);
    Start();
    EXPECT_TRUE(process->GetTimer()->IsActive());
    Wait(3s);
    EXPECT_EQ(factories->GetItem(3)->Level(), 10);  // not yet strictly past the end
    Wait(1ms);
    EXPECT_EQ(factories->GetItem(3)->Level(), 35);
    Cycle();
    EXPECT_EQ(factories->GetItem(3)->Level(), 50);
    EXPECT_EQ(process->Queue()->Count(), 0u);
    EXPECT_FALSE(process->GetTimer()->IsActive());
    // One pick at the start and one after the first purchase. The second purchase empties the
    // queue, so no third pick follows.
    EXPECT_EQ(picks, (std::vector<int>{3, 3}));
}

TEST_F(AutoBuildingProcessTest, SpendsExactlyTheLevelsTheCoinsCover) {
    const double p = 3.0;  // resource 3's price at level 0
    struct Case {
        double coins;
        int levels;
        double spent;
    };
    // Each level costs 1.07 times the one before: 3, then 3.21. 6.21 coins buy two levels, 6.20
    // buy one and leave 3.20, and 2.50 buy none.
    for (const Case& c : {Case{p + 1.07 * p, 2, p + 1.07 * p}, Case{p + 1.07 * p - 0.01, 1, p}, Case{p - 0.5, 0, 0}}) {
        Build({{3, 10, 10}}, {3}, {}, c.coins);
        Start();
        Cycle();
        EXPECT_EQ(factories->GetItem(3)->Level(), c.levels) << c.coins;
        EXPECT_NEAR(RoundedDouble(coins->Value()), c.coins - c.spent, 1e-6) << c.coins;
        EXPECT_TRUE(process->GetTimer()->IsActive()) << "the cycle goes on";
        selected.Reset();
        // The process works on the collections and the wallet that the next Build replaces, so it
        // has to be gone by then.
        process.reset();
    }
}

TEST_F(AutoBuildingProcessTest, ShortOfCoinsItPicksAgainAndBuysWhatBecameAffordable) {
    Build({{3, 1, 1}, {9, 1, 1}}, {3, 9});
    Start();
    Cycle();
    EXPECT_EQ(factories->GetItem(9)->Level(), 0);
    coins->Add(ScientificNotation(4.0));  // affords 3 (price 3), not 9 (price 9)
    Cycle();  // this purchase step was for 9, chosen when nothing was affordable
    EXPECT_EQ(factories->GetItem(3)->Level(), 0);
    Cycle();
    EXPECT_EQ(factories->GetItem(3)->Level(), 1);
    EXPECT_NEAR(RoundedDouble(coins->Value()), 1.0, 1e-9);
    // With no coins the start and the first cycle both fall back to 9. The second cycle cannot pay
    // for 9 and picks 3, now affordable; the third buys 3, which reaches its target and leaves, so
    // 9 is picked again.
    EXPECT_EQ(picks, (std::vector<int>{9, 9, 3, 9}));
}

TEST_F(AutoBuildingProcessTest, SwitchStopsAndRestartsTheCycle) {
    Build({{3, 5, 5}}, {3}, {}, 1e6);
    Start();
    autoBuildings->AutoBuildingActivity().SetActive(false);
    // Switching off stops the timer at once, without waiting for an Advance.
    EXPECT_FALSE(process->GetTimer()->IsActive());
    Cycle();
    Cycle();
    EXPECT_EQ(factories->GetItem(3)->Level(), 0);
    autoBuildings->AutoBuildingActivity().SetActive(true);
    Cycle();
    EXPECT_EQ(factories->GetItem(3)->Level(), 5);
}

TEST_F(AutoBuildingProcessTest, SwitchedOffAtStartNothingRunsUntilTurnedOn) {
    Build({{3, 5, 5}}, {3}, {}, 1e6);
    // Build switches auto building on, so the collection is replaced by one that is off before
    // Start hands it to the process.
    autoBuildings = std::make_unique<AutoBuildingCollection>(
        Data::AutoBuildingCollectionSavedData{false, {{{3, 5, 5}}}}, *resources);
    Start();
    EXPECT_FALSE(process->GetTimer()->IsActive());
    Cycle();
    EXPECT_EQ(factories->GetItem(3)->Level(), 0);
    autoBuildings->AutoBuildingActivity().SetActive(true);
    Cycle();
    EXPECT_EQ(factories->GetItem(3)->Level(), 5);
}

TEST_F(AutoBuildingProcessTest, AnEmptyQueueWaitsAndARaisedTargetRestartsIt) {
    Build({{3, 5, 0}}, {3}, {}, 1e6);
    Start();
    // A target of 0 equals the factory's level, so the queue is empty and no cycle starts.
    EXPECT_FALSE(process->GetTimer()->IsActive());
    autoBuildings->GetItem(3)->AddTargetLevel();
    autoBuildings->GetItem(3)->AddTargetLevel();
    // The first raise already puts the factory in the queue and the event starts the timer. The
    // second makes the target 2, and one cycle buys both levels.
    EXPECT_TRUE(process->GetTimer()->IsActive());
    Cycle();
    EXPECT_EQ(factories->GetItem(3)->Level(), 2);
    EXPECT_FALSE(process->GetTimer()->IsActive());
}

}  // namespace
}  // namespace Game
