// The hints at the player's next step, read off the screens: the research button pulses while a
// researched factory's build price is covered, and a built building on the map carries a dot
// while its next level is.

#include <gtest/gtest.h>

#include "app/game_info.h"
#include "core/buy.h"
#include "core/state_tutorial.h"
#include "engine/game_object.h"
#include "engine/widgets/transform.h"
#include "production/factory_resource.h"
#include "research/research_resource.h"
#include "scenes/screens_world.h"
#include "screens/research_window/research_build_pulse.h"

namespace Game::Testing {
namespace {

class NextStepHintsTest : public ::testing::Test {
protected:
    // A game past its tutorial (which locks the bar), started again with no window open, wood
    // researched and no coins.
    void SetUp() override {
        world.Load();
        world.Scene().Info().StateTutorial().OnPassed();
        world.Scene().Info().SaveData();
        world.Restart();
        world.CloseOpenWindows();
        info = &world.Scene().Info();
        ResearchResource& research = *info->Researches().GetItem(1);
        research.Add(research.TargetPoints().Value());
        world.Settle();
        EmptyWallet();
    }
    FactoryResource& Wood() const { return *info->Factories().GetItem(1); }
    void EmptyWallet() {
        auto& coins = info->Currency().Coins();
        ASSERT_TRUE(coins.TrySpend(coins.Value()));
        world.Settle();
    }
    engine::GameObject& ResearchButton() const { return *world.Screens().researchButton.object; }
    bool Pulsing() const { return ResearchButton().GetComponent<UI::ResearchBuildPulse>()->IsPulsing(); }
    float IconScale() const {
        return world.Screens().researchButton.icon->GameObject().GetComponent<engine::Transform>()->LocalScale().x;
    }
    bool WoodDot() const {
        engine::GameObject* dot = world.Find("UpgradeDot", &world.Screens().map->Child(0));
        return dot != nullptr && dot->ActiveSelf();
    }

    ScreensWorld world;
    GameInfo* info = nullptr;
};

TEST_F(NextStepHintsTest, TheResearchButtonPulsesWhileAResearchedFactoryCanBeBuilt) {
    ASSERT_EQ(Wood().Level(), 0);
    EXPECT_FALSE(Pulsing());
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);

    info->Currency().Coins().Add(Wood().PriceUpgrade().Value());
    world.Settle();
    EXPECT_TRUE(Pulsing());
    EXPECT_GT(IconScale(), 1.0f) << "the icon should be swelling";

    // Built through the research window's entry: nothing is left to build, the pulse ends.
    world.Tap(ResearchButton());
    engine::GameObject* build = world.Find("ResearchBuild.1");
    ASSERT_NE(build, nullptr);
    world.Tap(*build);
    ASSERT_EQ(Wood().Level(), 1);
    world.CloseOpenWindows();
    EXPECT_FALSE(Pulsing());
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
}

TEST_F(NextStepHintsTest, ABuiltBuildingShowsADotWhileItsUpgradeIsAffordable) {
    // Unbuilt, the coins for its first level bring no dot: that is a build, not an upgrade.
    info->Currency().Coins().Add(Wood().PriceUpgrade().Value());
    world.Settle();
    EXPECT_FALSE(WoodDot());
    ASSERT_TRUE(TryBuy(info->Currency().Coins(), Wood().PriceUpgrade().Value(), Wood()));
    EmptyWallet();
    EXPECT_FALSE(WoodDot());

    const ScientificNotation price = Wood().PriceUpgrade().Value();
    info->Currency().Coins().Add(price);
    world.Settle();
    EXPECT_TRUE(WoodDot());

    ASSERT_TRUE(TryBuy(info->Currency().Coins(), price, Wood()));
    world.Settle();
    EXPECT_FALSE(WoodDot());
}

}  // namespace
}  // namespace Game::Testing
