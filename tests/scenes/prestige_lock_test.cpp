#include <gtest/gtest.h>

#include <string>

#include "app/game_info.h"
#include "engine/widgets/text.h"
#include "scenes/screens_world.h"
#include "tutorial/state_tutorial.h"

namespace Game {
namespace {

using Testing::ScreensWorld;

// A run that began at a multiplier of 10 earns the full prestige only after six factories, so
// the prestige window keeps its conversions closed until three are open.
TEST(PrestigeLockTest, TheConversionsOpenOnceTheRunHasOpenedEnoughFactories) {
    ScreensWorld world;
    world.Load();
    world.Scene().Info().StateTutorial().OnPassed();
    world.Scene().Info().SaveData();
    world.Scene().Info().UpgradePrestige(10.0);
    world.Restart();
    world.CloseOpenWindows();

    world.Tap(*world.Find("PrestigeButton"));
    engine::GameObject& window = *world.Find("PrestigeWindow");
    ASSERT_TRUE(window.ActiveInHierarchy());
    engine::GameObject& receive = *world.Find("PrestigeReceiveButton", &window);
    EXPECT_TRUE(world.Find("ClosedPanel", &window)->ActiveInHierarchy());
    EXPECT_FALSE(receive.ActiveInHierarchy());
    EXPECT_FALSE(world.Find("PrestigeGemsButton", &window)->ActiveInHierarchy());
    const engine::Text& opened = *world.Find("OpenedFactories", &window)->GetComponent<engine::Text>();
    EXPECT_EQ(opened.GetText(), "Factories opened: 0/3");

    // A tap where the button would be converts nothing.
    world.Tap(receive);
    EXPECT_FALSE(world.Find("LoadingWindow")->ActiveInHierarchy());

    FactoryResourceCollection& factories = world.Scene().Info().Factories();
    for (int id = 1; id <= 3; ++id) factories.GetItem(id)->Upgrade(1);
    EXPECT_EQ(opened.GetText(), "Factories opened: 3/3");
    EXPECT_FALSE(world.Find("ClosedPanel", &window)->ActiveInHierarchy());
    EXPECT_TRUE(receive.ActiveInHierarchy());
    EXPECT_TRUE(world.Find("PrestigeGemsButton", &window)->ActiveInHierarchy());

    // The first upgrade brought up the rate prompt over the window; once it has popped up it is
    // closed.
    world.Settle();
    engine::GameObject& rate = *world.Find("RateGameWindow");
    ASSERT_TRUE(rate.ActiveSelf());
    world.Tap(*world.Find("CloseButton", &rate));
    ASSERT_FALSE(rate.ActiveSelf());

    // Now the same tap converts: 10 x (1 + 3 x 0.002), the three openings at the low gain.
    world.Tap(receive);
    world.app->ApplyPending();  // the reload the conversion asked for
    EXPECT_NEAR(world.Scene().Info().Prestige().Value(), 10.0 * (1 + 3 * 0.002), 1e-9);
}

}  // namespace
}  // namespace Game
