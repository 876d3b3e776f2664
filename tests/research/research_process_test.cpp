#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "production/state_resource.h"
#include "research/accrual_research_points.h"
#include "research/research_resource_collection.h"
#include "research/research_resource_selector.h"
#include "research/research_speed.h"
#include "research/researching_resource.h"
#include "research/test_catalogue.h"
#include "support/fake_services.h"

namespace Game {
namespace {

using Testing::ResourceSpec;
using Testing::RoundedDouble;

// A research window's worth of set-up: the process and the selector, fed with a
// state for every given resource, as the window does for each factory still at level 0.
class ResearchProcessTest : public ::testing::Test {
protected:
    void Build(std::initializer_list<ResourceSpec> specs, Data::ResearchResourceCollectionSavedData saved,
               std::vector<int> offered) {
        resources = std::make_unique<CraftResourceCollection>(CraftResourceCollectionSavedData{},
                                                              Testing::MakeCatalogue(specs));
        factories = std::make_unique<FactoryResourceCollection>(Data::FactoryResourceCollectionSavedData{}, *resources,
                                                                fakes.random);
        researches = std::make_unique<ResearchResourceCollection>(saved, *resources);
        speed = std::make_unique<ResearchSpeed>(*researches);
        process = std::make_unique<ResearchingResource>();
        process->Construct(*speed);
        selector = std::make_unique<ResearchResourceSelector>();
        selector->Init(*process);
        for (int id : offered) {
            states.push_back(std::make_unique<StateResource>(*researches, *factories->GetItem(id), *researches->GetItem(id)));
            selector->AddResource(*states.back(), *researches->GetItem(id));
        }
    }

    // `steps` advances of `seconds`; the speed is one point per second at research level 1.
    void Run(int steps, float seconds = 1.0f) {
        for (int i = 0; i < steps; ++i) process->Advance(seconds);
    }
    double Points(int id) const { return RoundedDouble(researches->GetItem(id)->CurrentPoints()); }
    int ActiveId() const { return process->ActiveResource() ? process->ActiveResource()->Id() : 0; }
    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (const ResearchResource* research : selector->Resources()) ids.push_back(research->Id());
        return ids;
    }

    Testing::FakeServices fakes;
    std::unique_ptr<CraftResourceCollection> resources;
    std::unique_ptr<FactoryResourceCollection> factories;
    std::unique_ptr<ResearchResourceCollection> researches;
    std::unique_ptr<ResearchSpeed> speed;
    std::vector<std::unique_ptr<StateResource>> states;
    std::unique_ptr<ResearchingResource> process;
    std::unique_ptr<ResearchResourceSelector> selector;
};

TEST_F(ResearchProcessTest, ListRunsFromLargestTargetToSmallestAndFirstAddedStaysNearerTheEnd) {
    Build({{1, 50}, {2, 80}, {3, 50}, {4, 20}, {5, 80}}, {}, {1, 2, 3, 4, 5});
    EXPECT_EQ(ListedIds(), (std::vector<int>{5, 2, 3, 1, 4}));
    EXPECT_EQ(ActiveId(), 4);
    EXPECT_EQ(selector->ActiveResource(), researches->GetItem(4));
}

TEST_F(ResearchProcessTest, SmallerTargetIsResearchedFirstThenWorkMovesOn) {
    Build({{1, 100}, {2, 40}}, {}, {1, 2});
    Run(39);
    EXPECT_DOUBLE_EQ(Points(2), 39.0);
    EXPECT_DOUBLE_EQ(Points(1), 0.0);
    Run(1);
    EXPECT_TRUE(researches->GetItem(2)->IsResearched());
    EXPECT_EQ(ActiveId(), 1);
    // A big-number sum of exact steps can land a hair below the target; the next frame's add
    // is clamped to the target and completes it.
    Run(101);
    EXPECT_TRUE(researches->GetItem(1)->IsResearched());
    EXPECT_EQ(selector->ActiveResource(), nullptr);
    EXPECT_TRUE(selector->Resources().empty());
    Run(1);  // the process lets go of the finished resource on its next frame
    EXPECT_EQ(process->ActiveResource(), nullptr);
}

TEST_F(ResearchProcessTest, NewlyOpenedSmallerTargetTakesOverAndTheInterruptedOneKeepsItsPoints) {
    // 1 is researched; 2 is an ingredient nobody researches by time; 3 needs 1, 4 needs 2.
    Build({{1, 10}, {2, 30}, {3, 100, 10.0, {{1, 1}}}, {4, 20, 10.0, {{2, 1}}}},
          {1, {{1, true, {1.0, 1}}}}, {3, 4});
    EXPECT_EQ(ListedIds(), std::vector<int>{3});  // 4 waits for its ingredient
    Run(50);
    EXPECT_DOUBLE_EQ(Points(3), 50.0);

    AccrualResearchPoints(*researches).Accrual(ScientificNotation(30.0));  // researches 2, opening 4
    EXPECT_EQ(ActiveId(), 4);
    EXPECT_DOUBLE_EQ(Points(3), 50.0);
    Run(20);
    EXPECT_TRUE(researches->GetItem(4)->IsResearched());
    EXPECT_EQ(ActiveId(), 3);
    Run(49);
    EXPECT_DOUBLE_EQ(Points(3), 99.0);
    Run(2);
    EXPECT_TRUE(researches->GetItem(3)->IsResearched());
}

TEST_F(ResearchProcessTest, ResearchedOrRepeatedResourcesAreNotQueued) {
    Build({{1, 10}, {2, 30}}, {0, {{1, true, {1.0, 1}}}}, {1, 2, 2});
    EXPECT_EQ(ListedIds(), std::vector<int>{2});
}

TEST_F(ResearchProcessTest, ProgressFollowsTheSecondsPlayedAndTheSpeed) {
    Build({{1, 1000}}, {25, {}}, {1});
    Run(4, 0.5f);
    EXPECT_NEAR(Points(1), 2 * 28.75, 1e-4);
    Run(1, 2.0f);
    EXPECT_NEAR(Points(1), 4 * 28.75, 1e-4);
}

}  // namespace
}  // namespace Game
