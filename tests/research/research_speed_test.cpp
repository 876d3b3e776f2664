/*
 * Covers the chain that gives the research speed: the level sets a base with step bonuses, and a
 * running research booster multiplies it by four. The level and its upgrade price are tested alone
 * first, then the speed that listens to both the level and the booster group. Time comes from a
 * fake clock, so a booster can be brought to its end without waiting.
 */
#include "research/research_speed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <tuple>
#include <vector>

#include "boosters/booster_collection.h"
#include "production/craft_resource_collection.h"
#include "research/research_resource_collection.h"
#include "research/research_resource_level.h"
#include "research/research_speed_level_bonus.h"
#include "research/test_catalogue.h"
#include "support/fake_clock.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Testing::RoundedDouble;

// The expected values fit level × (1 + bonuses), with 1% for every 5 levels and a further 10% for
// every 25, every 50 and every 100. Level 24 has four steps of 5: 24 × 1.04 = 24.96. Level 100
// collects 20% + 40% + 20% + 10%: 100 × 1.9 = 190.
TEST(ResearchSpeedLevelBonusTest, StepsEvery5And25And50And100Levels) {
    ResearchSpeedLevelBonus bonus;
    const std::vector<std::pair<int, double>> cases{{0, 0.0},   {1, 1.0},   {4, 4.0},    {5, 5.05},
                                                    {24, 24.96}, {25, 28.75}, {50, 70.0}, {100, 190.0}};
    for (const auto& [level, expected] : cases) EXPECT_NEAR(bonus.GetBonus(level), expected, 1e-9) << level;
}

TEST(ResearchResourceLevelTest, LoadsAtLeastLevelOneWithItsPrice) {
    // The price is 50 at level 1 and grows by 15% a level, so level 3 costs 50 × 1.15 × 1.15 =
    // 66.125. Zero and negative saved levels load as level 1.
    const std::vector<std::tuple<int, int, double>> cases{{0, 1, 50.0}, {-4, 1, 50.0}, {1, 1, 50.0}, {3, 3, 66.125}};
    for (const auto& [saved, value, price] : cases) {
        ResearchResourceLevel level(saved);
        EXPECT_EQ(level.Value(), value) << saved;
        EXPECT_NEAR(RoundedDouble(level.PriceUpgrade()), price, 1e-9) << saved;
    }
}

TEST(ResearchResourceLevelTest, UpgradeRaisesThePriceThenTheLevel) {
    ResearchResourceLevel level(3);
    std::vector<int> values;
    // A listener that shows the new level also reads the price, so the price for level 4 must be
    // in place before the event is raised.
    auto sub = level.ValueChanged.Subscribe([&](int v) {
        values.push_back(v);
        EXPECT_NEAR(RoundedDouble(level.PriceUpgrade()), 66.125 * 1.15, 1e-9);  // price already moved
    });
    level.Upgrade();
    EXPECT_EQ(values, std::vector<int>{4});
}

class ResearchSpeedTest : public ::testing::Test {
protected:
    ResearchSpeedTest()
        : resources(CraftResourceCollectionSavedData{}, Testing::MakeCatalogue({{1, 100}})),
          researches(Data::ResearchResourceCollectionSavedData{25, {}}, resources) {}

    Testing::FakeClock clock;
    // Members are constructed in the order they are declared, so the catalogue must stay above the
    // research collection that is built from it.
    CraftResourceCollection resources;
    ResearchResourceCollection researches;
};

TEST_F(ResearchSpeedTest, FollowsTheLevelAndTheResearchBooster) {
    ResearchSpeed speed(researches);
    EXPECT_FLOAT_EQ(speed.Value(), 28.75f);

    BoosterCollection boosters(Data::BoosterCollectionSavedData{}, clock);
    TemporaryBooster& booster = boosters.GetItem(BoosterType::Research);
    // The booster joins the group before it is started; the speed has to follow its later changes
    // without being added again.
    speed.BoosterGroup().Add(booster);
    EXPECT_FLOAT_EQ(speed.Value(), 28.75f);  // an ended booster adds nothing

    std::vector<float> values;
    auto sub = speed.ValueChanged.Subscribe([&](float v) { values.push_back(v); });
    // The running booster multiplies the level's speed: 28.75 × 4 = 115.
    booster.Add(10min);
    EXPECT_FLOAT_EQ(speed.Value(), 115.0f);
    researches.ResearchLevel().Upgrade();
    EXPECT_FLOAT_EQ(speed.Value(), 119.6f);  // level 26: 26 × 1.15, times 4
    // The clock stops exactly at the booster's end, so this also checks that the last instant
    // already counts as expired.
    clock.Advance(10min);
    booster.CheckExpired(clock.Now());
    EXPECT_FLOAT_EQ(speed.Value(), 29.9f);
    // One event each for the booster starting, the level rising and the booster ending. Adding the
    // ended booster came before the subscription and is not counted.
    EXPECT_EQ(values.size(), 3u);
}

TEST(ResearchSpeedLoadTest, LevelOneWithoutBoosterIsOnePointPerSecond) {
    CraftResourceCollection resources(CraftResourceCollectionSavedData{}, Testing::MakeCatalogue({{1, 100}}));
    ResearchResourceCollection researches(Data::ResearchResourceCollectionSavedData{}, resources);
    EXPECT_FLOAT_EQ(ResearchSpeed(researches).Value(), 1.0f);
}

TEST(ResearchSpeedLoadTest, SavedResearchBoosterQuadruplesTheSpeedAfterLoading) {
    Testing::FakeClock clock;
    CraftResourceCollection resources(CraftResourceCollectionSavedData{}, Testing::MakeCatalogue({{1, 100}}));
    ResearchResourceCollection researches(Data::ResearchResourceCollectionSavedData{5, {}}, resources);
    Data::BoosterCollectionSavedData saved;
    // Boosters are saved by name with the time they end. Only the research one still has time
    // left, and it must work from that date alone, without a new Add.
    saved.Boosters = {{"Coin", Game::Platform::ToFileTime(clock.Now() - 1h)},
                      {"Research", Game::Platform::ToFileTime(clock.Now() + 10min)}};
    BoosterCollection boosters(saved, clock);
    ResearchSpeed speed(researches);
    speed.BoosterGroup().Add(boosters.GetItem(BoosterType::Research));
    // Level 5 gives 5 × 1.01 = 5.05, and the booster multiplies it by 4.
    EXPECT_FLOAT_EQ(speed.Value(), 4.0f * 5.05f);
}

}  // namespace
}  // namespace Game
