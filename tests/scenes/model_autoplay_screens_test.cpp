// The model-call autoplayer beside the screens (the headless game's default autoplay): it plays
// as a player who knows the game, so the first-run tutorial, which waits for taps it never
// makes, does not hold the controls or the start-up offers.
#include <gtest/gtest.h>

#include <chrono>

#include "simulation/auto_player.h"
#include "app/game_info.h"
#include "app/game_scene.h"
#include "core/state_tutorial.h"
#include "engine/widgets/button.h"
#include "scenes/game_screens.h"
#include "screens_world.h"
#include "simulation/scene_players.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

engine::Button* ButtonNamed(engine::GameObject& root, const std::string& name) {
    if (root.Name() == name) return root.GetComponent<engine::Button>();
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (engine::Button* found = ButtonNamed(root.Child(i), name)) return found;
    return nullptr;
}

TEST(ModelAutoplayWithScreens, ANewGameSkipsTheTutorialAndTheNextStartTakesTheTimeAway) {
    ScreensWorld world;
    world.modelAutoplay = true;
    GameScene& scene = world.Load();
    ASSERT_NE(Simulation::ModelPlayerOf(scene), nullptr);
    EXPECT_FALSE(scene.Info().StateTutorial().IsNeed());
    world.Settle();
    engine::Button* research = ButtonNamed(*world.Screens().bottomBar, "ResearchButton");
    ASSERT_NE(research, nullptr);
    EXPECT_TRUE(research->IsInteractableInHierarchy()) << "no tutorial lock on the bottom bar";

    // Played a little, saved, and started again two hours later: the start-up offers run and
    // the autoplayer takes the time away through the offline-earnings window.
    world.Frames(600);
    scene.Info().SaveData();
    world.Restart(2h);
    world.Frames(600);
    ASSERT_NE(Simulation::ModelPlayerOf(world.Scene()), nullptr);
    EXPECT_EQ(Simulation::ModelPlayerOf(world.Scene())->Counts().OfflineEarnings, 1);
}

}  // namespace
}  // namespace Game::Testing
