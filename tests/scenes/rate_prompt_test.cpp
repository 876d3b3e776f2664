// The rate prompt in the game: it waits for a milestone of the player's game, never comes up
// over another window, and asks once in a version of the game.

#include <gtest/gtest.h>

#include "app/game_info.h"
#include "core/state_tutorial.h"
#include "engine/game_object.h"
#include "production/factory_resource.h"
#include "scenes/screens_world.h"
#include "ui/window_animation.h"

namespace Game::Testing {
namespace {

TEST(RatePromptTest, TheFifthFactoryAsksOnceTheScreenIsFreeAndOnlyOnceInAVersion) {
    ScreensWorld world;
    world.Load();
    world.Scene().Info().StateTutorial().OnPassed();
    world.Scene().Info().SaveData();
    world.Restart();
    world.CloseOpenWindows();
    engine::GameObject& rate = *world.Find("RateGameWindow");
    engine::GameObject& research = *world.Find("ResearchWindow");

    // Four factories are no milestone.
    FactoryResourceCollection& factories = world.Scene().Info().Factories();
    for (int id = 1; id <= 4; ++id) factories.GetItem(id)->Upgrade(1);
    world.Frames(200);
    EXPECT_FALSE(rate.ActiveSelf());

    // The fifth, built while the research window is open: the prompt waits for it to close.
    research.GetComponent<QuelLibrary::UI::IWindowAnimation>()->Open();
    world.Settle();
    factories.GetItem(5)->Upgrade(1);
    world.Frames(200);
    EXPECT_FALSE(rate.ActiveSelf());
    research.GetComponent<QuelLibrary::UI::IWindowAnimation>()->Close();
    world.Frames(200);
    ASSERT_TRUE(rate.ActiveSelf());
    world.Tap(*world.Find("CloseButton", &rate));
    EXPECT_FALSE(rate.ActiveSelf());

    // More factories, a later start, a prestige: the same version does not ask again.
    factories.GetItem(6)->Upgrade(1);
    world.Frames(200);
    EXPECT_FALSE(rate.ActiveSelf());
    world.Scene().Info().UpgradePrestige(2.0);
    world.Restart();
    world.CloseOpenWindows();
    world.Frames(200);
    EXPECT_FALSE(world.Find("RateGameWindow")->ActiveSelf());
}

}  // namespace
}  // namespace Game::Testing
