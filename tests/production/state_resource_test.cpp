/*
 * Checks when a StateResource opens, which is once the ingredients of its resource have all been
 * researched. Load builds the researches from a save, State binds a state to them and to a
 * factory, and Research completes one resource so that the state can react. Load has to come
 * first, because the other two helpers dereference researches.
 */
#include "production/state_resource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "production/catalogue_builder.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "research/research_resource.h"
#include "research/research_resource_collection.h"
#include "support/scripted_random.h"

namespace Game {
namespace {

using Testing::Resource;

// Resources 1 and 2 are raw (research targets 10 and 20); 3 needs both; 4 needs only 1.
class StateResourceTest : public ::testing::Test {
protected:
    void Load(std::vector<Data::ResearchResourceSavedData> researched) {
        researches = std::make_unique<ResearchResourceCollection>(
            Data::ResearchResourceCollectionSavedData{1, std::move(researched)}, resources);
    }
    // Adds the whole target at once, so one call completes the resource whatever its target. A
    // failed assertion leaves this helper but not the calling test.
    void Research(int id) {
        ResearchResource& research = *researches->GetItem(id);
        research.Add(research.TargetPoints().Value());
        ASSERT_TRUE(research.IsResearched());
    }
    std::unique_ptr<StateResource> State(int id) {
        return std::make_unique<StateResource>(*researches, *factories.GetItem(id), *researches->GetItem(id));
    }

    Testing::ScriptedRandom random;
    CraftResourceCollection resources{
        {},
        {Resource(1, 1, 10, 1, {}, 10), Resource(2, 1, 10, 1, {}, 20),
         Resource(3, 1, 10, 1, {{1, 1}, {2, 1}}, 30), Resource(4, 1, 10, 1, {{1, 2}}, 40)}};
    FactoryResourceCollection factories{{}, resources, random};
    // Declared after resources, which it is built on, so it is destroyed first.
    std::unique_ptr<ResearchResourceCollection> researches;
};

TEST_F(StateResourceTest, OpensOnceWhenTheLastIngredientIsResearched) {
    Load({});
    auto state = State(3);
    EXPECT_FALSE(state->IsOpen());
    std::vector<int> opened;
    auto s = state->OnOpen.Subscribe([&](StateResource& self, ResearchResource& research) {
        EXPECT_EQ(&self, state.get());
        opened.push_back(research.Id());
    });

    Research(1);
    EXPECT_FALSE(state->IsOpen());
    EXPECT_TRUE(opened.empty());
    Research(2);
    EXPECT_TRUE(state->IsOpen());
    EXPECT_EQ(opened, std::vector<int>{3});
}

TEST_F(StateResourceTest, OpenFromTheStartWhenNothingStandsInTheWay) {
    Load({{1, true, {1.0, 1}}});
    for (int id : {1, 4}) {  // no ingredients; only an already researched ingredient
        auto state = State(id);
        int opened = 0;
        auto s = state->OnOpen.Subscribe([&](StateResource&, ResearchResource&) { ++opened; });
        // Resource 2 is an ingredient of neither, so finishing it must not announce a state that
        // was open from the start. On the second pass it is already researched, and adding points
        // again leaves it so.
        Research(2);
        EXPECT_TRUE(state->IsOpen());
        EXPECT_EQ(opened, 0);
    }
}

TEST_F(StateResourceTest, ADiscardedStateStopsWatching) {
    Load({});
    int opened = 0;
    {
        auto state = State(4);
        auto s = state->OnOpen.Subscribe([&](StateResource&, ResearchResource&) { ++opened; });
    }
    // Resource 4 needs only resource 1, so this is the event that would open the state if it were
    // still alive.
    Research(1);
    EXPECT_EQ(opened, 0);
}

}  // namespace
}  // namespace Game
