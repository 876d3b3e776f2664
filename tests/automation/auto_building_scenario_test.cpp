// A short session of play: research opens a factory, automation builds it, knowledge points
// flow from every cycle, and boosters come and go, all on one ticker with a fake clock.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "automation/auto_building_collection.h"
#include "automation/auto_building_process.h"
#include "boosters/booster_collection.h"
#include "boosters/tracker_ads_booster.h"
#include "core/currency.h"
#include "core/ticker.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "production/production_timer.h"
#include "production/state_resource.h"
#include "research/knowledge_factory.h"
#include "research/knowledge_resource_collection.h"
#include "research/research_resource_collection.h"
#include "research/research_resource_selector.h"
#include "research/research_speed.h"
#include "research/researching_resource.h"
#include "research/test_catalogue.h"
#include "support/fake_services.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Testing::RoundedDouble;

// Wires production, research, knowledge, automation and boosters into one small game, so a test
// only has to call Play and read the results. Resource 1 already runs at level 1 and feeds
// resource 2, which starts unresearched with its factory at level 0. Parts take references to
// parts built before them, so the order of the constructor's steps matters as much as their
// arguments.
class PlaySessionTest : public ::testing::Test {
protected:
    PlaySessionTest() {
        // 1: researched, level 1, makes 2 a cycle. 2: needs 60 research points and one unit of
        // 1 per level and cycle; automation may build it to level 3.
        resources = std::make_unique<CraftResourceCollection>(
            CraftResourceCollectionSavedData{},
            Testing::MakeCatalogue({{1, 5, 10.0, {}, 2}, {2, 60, 20.0, {{1, 1}}, 1}}));
        factories = std::make_unique<FactoryResourceCollection>(Data::FactoryResourceCollectionSavedData{{{1, 1}}},
                                                                *resources, fakes.random);
        // Resource 2 has no record here, so it starts unresearched and without points.
        researches = std::make_unique<ResearchResourceCollection>(
            Data::ResearchResourceCollectionSavedData{1, {{1, true, {5.0, 0}}}}, *resources);
        knowledges = std::make_unique<KnowledgeResourceCollection>(
            std::vector<Data::KnowledgeResourceSavedData>{{1, 2, 0}, {2, 1, 0}}, *resources);
        // The switch is on and resource 2 has automation level 3 with target 3. Resource 1 has no
        // record, which loads as target 0, so automation never has a reason to touch its factory.
        autoBuildings = std::make_unique<AutoBuildingCollection>(
            Data::AutoBuildingCollectionSavedData{true, {{{2, 3, 3}}}}, *resources);
        boosters = std::make_unique<BoosterCollection>(Data::BoosterCollectionSavedData{}, fakes.clock);
        speed = std::make_unique<ResearchSpeed>(*researches);
        // Without this link the research booster would run but leave the speed at 1; with it the
        // speed reads 4 while the booster is active.
        speed->BoosterGroup().Add(boosters->GetItem(BoosterType::Research));

        // One payer per resource connects that resource's factory to the shared knowledge balance.
        // They are held by pointer, so their addresses stay the same while the vector grows.
        for (KnowledgeResource& knowledge : *knowledges)
            payers.push_back(std::make_unique<KnowledgeFactory>(knowledgePoints, *factories->GetItem(knowledge.Id()),
                                                                knowledge, boosters->GetItem(BoosterType::Knowledge)));
        // The id is copied into the callback because the loop variable is gone by the time a cycle
        // completes. The counts give the tests a tally of cycles that does not depend on stock or
        // knowledge.
        for (FactoryResource& factory : *factories)
            counters.push_back(factory.OnProductionCompleted.Subscribe([this, id = factory.Id()](int) { ++cycles[id]; }));

        tracker = std::make_unique<TrackerAdsBooster>(*boosters, fakes.clock);
        production.Init(*factories);
        researching.Construct(*speed);
        selector.Init(researching);
        for (FactoryResource& factory : *factories) {
            // Factory 1 is already at level 1 and is skipped, so resource 2 is the only one
            // offered for research.
            if (factory.Level() != 0) continue;
            states.push_back(std::make_unique<StateResource>(*researches, factory, *researches->GetItem(factory.Id())));
            // The selector receives a reference to the object and not to the vector's slot, so
            // adding further states cannot invalidate it.
            selector.AddResource(*states.back(), *researches->GetItem(factory.Id()));
        }
        process = std::make_unique<AutoBuildingProcess>(*autoBuildings, *factories, *researches, coins, fakes.clock);
        ticker.Add(*tracker);
        ticker.Add(production);
        ticker.Add(researching);
        ticker.Add(*process);
    }

    // Half-second steps, the device clock moving with them.
    void Play(TimeSpan span) {
        // A span that is not a multiple of 500ms is rounded up to the next whole step, and a zero
        // span does nothing. Play(27s) makes 54 steps.
        for (TimeSpan t = TimeSpan::zero(); t < span; t += 500ms) {
            // The clock moves before the tick, so whatever runs in a step already sees the time at
            // the end of that step. Boosters follow this clock while the ticker is given its own
            // 0.5 seconds; moving one without the other would let them drift apart.
            fakes.clock.Advance(500ms);
            ticker.Advance(0.5);
        }
    }

    Testing::FakeServices fakes;
    // Of the parts built here only the automation process is handed this balance, so the coins
    // missing at the end are what automation spent.
    ScnCurrency coins{ScientificNotation(1000.0)};
    ScnCurrency knowledgePoints{ScientificNotation()};
    // Members are destroyed in reverse order of declaration: the ticker and the process go first,
    // the collections they refer to go last. Moving a collection below its users would leave them
    // with dangling references during teardown.
    std::unique_ptr<CraftResourceCollection> resources;
    std::unique_ptr<FactoryResourceCollection> factories;
    std::unique_ptr<ResearchResourceCollection> researches;
    std::unique_ptr<KnowledgeResourceCollection> knowledges;
    std::unique_ptr<AutoBuildingCollection> autoBuildings;
    std::unique_ptr<BoosterCollection> boosters;
    std::unique_ptr<ResearchSpeed> speed;
    std::vector<std::unique_ptr<KnowledgeFactory>> payers;
    std::vector<std::unique_ptr<StateResource>> states;
    std::vector<Subscription> counters;
    std::map<int, int> cycles;
    std::unique_ptr<TrackerAdsBooster> tracker;
    ProductionTimer production;
    ResearchingResource researching;
    ResearchResourceSelector selector;
    std::unique_ptr<AutoBuildingProcess> process;
    Ticker ticker;
};

TEST_F(PlaySessionTest, ResearchOpensTheFactoryAutomationBuildsItAndKnowledgeFlows) {
    boosters->GetItem(BoosterType::Research).Add(10s);
    EXPECT_FLOAT_EQ(speed->Value(), 4.0f);
    ResearchResource& research = *researches->GetItem(2);

    Play(10s);  // 4 points a second until the booster's end is reached on the last step
    // The clock now stands exactly on the booster's end, and an end that has been reached counts
    // as over.
    EXPECT_FLOAT_EQ(speed->Value(), 1.0f);
    // Nineteen steps at speed 4 give 19 * 0.5 * 4 = 38 points. The twentieth step already sees the
    // ended booster and adds 0.5 * 1, which makes 38.5 instead of 40.
    EXPECT_NEAR(RoundedDouble(research.CurrentPoints()), 38.5, 1e-4);
    EXPECT_EQ(process->Queue()->Count(), 0u);  // not researched: automation leaves it alone

    // 38.5 + 21 = 59.5, half a point short of the 60 needed, so the next half-second step
    // completes the research.
    Play(21s);
    EXPECT_FALSE(research.IsResearched());
    Play(1s);
    ASSERT_TRUE(research.IsResearched());
    // The factory is queued once, although three levels are to be bought.
    EXPECT_EQ(process->Queue()->Count(), 1u);
    // Being queued buys nothing yet: the level stays 0 until the waiting time has passed.
    EXPECT_EQ(factories->GetItem(2)->Level(), 0);

    Play(3500ms);  // one purchase step, strictly after the 3 seconds
    FactoryResource& second = *factories->GetItem(2);
    EXPECT_EQ(second.Level(), 3);
    // Each level costs 1.07 times the one before: 20, then 21.4, then 22.898, together 64.298. All
    // three are paid in the same purchase.
    EXPECT_NEAR(RoundedDouble(coins.Value()), 1000.0 - (20.0 + 21.4 + 22.898), 1e-6);
    EXPECT_EQ(process->Queue()->Count(), 0u);
    // With nothing left to build the timer stops as well.
    EXPECT_FALSE(process->GetTimer()->IsActive());

    boosters->GetItem(BoosterType::Knowledge).Add(30s);
    const double pointsBefore = RoundedDouble(knowledgePoints.Value());
    const std::map<int, int> cyclesBefore = cycles;
    Play(27s);  // six cycles of 4.5 seconds for each running factory, all with the booster
    const int firstCycles = cycles[1] - cyclesBefore.at(1);
    // Factory 2 may not have completed a cycle before the copy was made, and at() would throw on
    // the missing key.
    const int secondCycles = cycles[2] - (cyclesBefore.count(2) ? cyclesBefore.at(2) : 0);
    EXPECT_EQ(firstCycles, 6);
    // At level 3 a cycle of 2 uses 3 units, while a cycle of 1 makes 2, so the exact count depends
    // on the stock left from earlier and only a lower bound is checked.
    EXPECT_GE(secondCycles, 1);  // it waits for its ingredient between cycles
    // A cycle of 1 pays 10 points and a cycle of 2 pays 5, doubled by the booster. With 6 and 4
    // cycles, for instance, that is 2 * (60 + 20) = 160.
    EXPECT_NEAR(RoundedDouble(knowledgePoints.Value()) - pointsBefore, 2 * (10.0 * firstCycles + 5.0 * secondCycles), 1e-6);
    // Everything produced by 1 went to 2 or is still in stock.
    EXPECT_EQ(resources->GetItem(1)->Value() + 3 * (cycles[2] + (second.ProductionProgress().IsProduces() ? 1 : 0)),
              2 * cycles[1]);

    // 27 + 10 seconds is past the booster's 30, so the window measured next lies wholly after its
    // end.
    Play(10s);  // the knowledge booster has ended: single points again
    const double afterBooster = RoundedDouble(knowledgePoints.Value());
    const int firstBefore = cycles[1];
    const int secondBefore = cycles[2];
    Play(9s);
    // Nine seconds hold exactly two cycles of 4.5 seconds, wherever in a cycle the window begins.
    EXPECT_EQ(cycles[1] - firstBefore, 2);
    EXPECT_NEAR(RoundedDouble(knowledgePoints.Value()) - afterBooster,
                10.0 * (cycles[1] - firstBefore) + 5.0 * (cycles[2] - secondBefore), 1e-6);
    EXPECT_FALSE(boosters->GetItem(BoosterType::Knowledge).IsFlagged());
}

TEST_F(PlaySessionTest, WhatThePlayerEarnedSurvivesASaveAndReload) {
    boosters->GetItem(BoosterType::Coin).Add(1h);
    // With no research booster the 60 points take 60 seconds. The remaining 10 leave room for the
    // 3 second wait and the purchase.
    Play(70s);
    ASSERT_EQ(factories->GetItem(2)->Level(), 3);
    knowledges->GetItem(2)->KnowledgeResourceLevel().Upgrade();
    // Level and target were both 3, so this purchase lifts both to 4, and the reload below must
    // show the raised target.
    autoBuildings->GetItem(2)->Upgrade();

    const auto researchData = researches->GetData();
    const auto knowledgeData = knowledges->GetData();
    const auto autoBuildingData = autoBuildings->GetData();
    const auto boosterData = boosters->GetData();

    ResearchResourceCollection reloadedResearch(researchData, *resources);
    KnowledgeResourceCollection reloadedKnowledge(knowledgeData, *resources);
    AutoBuildingCollection reloadedAutoBuilding(autoBuildingData, *resources);
    BoosterCollection reloadedBoosters(Data::BoosterCollectionSavedData{boosterData}, fakes.clock);
    EXPECT_EQ(reloadedResearch.GetData(), researchData);
    EXPECT_EQ(reloadedKnowledge.GetData(), knowledgeData);
    EXPECT_EQ(reloadedAutoBuilding.GetData(), autoBuildingData);
    // The running booster keeps its absolute end; expired ones load as ending now.
    EXPECT_EQ(reloadedBoosters.GetData().front(), boosterData.front());
    EXPECT_TRUE(reloadedResearch.GetItem(2)->IsResearched());
    EXPECT_EQ(reloadedAutoBuilding.GetItem(2)->TargetLevel(), 4);
    EXPECT_TRUE(reloadedBoosters.GetItem(BoosterType::Coin).IsActive());
}

}  // namespace
}  // namespace Game
