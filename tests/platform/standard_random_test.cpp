#include "platform/standard_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Platform {
namespace {

// The same seed is the same game in every build: these are the draws of seed 1 as the game's
// own distributions make them from the standard engine, whose output the standard fixes. The
// web build runs this test too; the standard library's distributions gave other numbers there
// (8 8 9 4 9 where libstdc++ gives 1 1 4 0 3 for a range of ten), and so another game.
TEST(StandardRandom, SeedOneGivesTheSameDrawsInEveryBuild) {
    StandardRandom random(1);
    std::vector<int> whole;
    for (int i = 0; i < 8; ++i) whole.push_back(random.Range(0, 1000));
    EXPECT_EQ(whole, (std::vector<int>{528, 462, 930, 246, 384, 409, 628, 665}));
    std::vector<float> fractions;
    for (int i = 0; i < 4; ++i) fractions.push_back(random.Range(0.5f, 2.0f));
    EXPECT_EQ(fractions, (std::vector<float>{1.18114066f, 1.63540566f, 1.3875277f, 1.96033561f}));
    EXPECT_EQ(random.Range(-2147483647 - 1, 2147483647), -1967144946);
}

}  // namespace
}  // namespace Game::Platform
