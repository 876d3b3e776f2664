/*
 * Checks that a tutorial's step number only grows, that subscribers hear of each step it accepts,
 * and that its record can rebuild the same state.
 */
#include "core/state_tutorial.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game {
namespace {

TEST(StateTutorialTest, StepsOnlyGoForwardAndEachNewStepIsAnnounced) {
    StateTutorial tutorial(Data::TutorialSavedData{true, 2});
    std::vector<int> announced;
    auto sub =
        tutorial.Upgraded.Subscribe([&](StateTutorial& state) { announced.push_back(state.Number()); });

    // Starting from step 2, the 1 and the repeated 2 are dropped, 4 is taken, 3 is dropped as
    // behind 4, and 5 is taken.
    for (int step : {1, 2, 4, 3, 5}) tutorial.Upgrade(step);

    EXPECT_EQ(announced, (std::vector<int>{4, 5}));
    EXPECT_EQ(tutorial.Number(), 5);
}

TEST(StateTutorialTest, PassingEndsTheTutorialAndTheRecordKeepsBothFields) {
    StateTutorial tutorial(Data::TutorialSavedData{true, 0});
    EXPECT_EQ(tutorial.GetData(), (Data::TutorialSavedData{true, 0}));
    tutorial.Upgrade(3);
    tutorial.OnPassed();
    EXPECT_FALSE(tutorial.IsNeed());
    EXPECT_EQ(tutorial.GetData(), (Data::TutorialSavedData{false, 3}));
    StateTutorial reloaded(tutorial.GetData());
    EXPECT_FALSE(reloaded.IsNeed());
    EXPECT_EQ(reloaded.Number(), 3);
}

}  // namespace
}  // namespace Game
