#include <gtest/gtest.h>

#include <chrono>

#include "simulation/memory_saved_game.h"
#include "app/app_test_world.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

void Play(AppWorld& world, int tenths) {
    for (int i = 0; i < tenths; ++i) {
        world.fake.clock.Advance(100ms);
        world.app->Frame(0.1f);
    }
}

GameSceneSettings SavingTo(Simulation::MemorySavedGame& store) {
    GameSceneSettings settings{10.0, false};
    settings.PeriodicSaveStore = &store;
    return settings;
}

// A simulated run keeps its periodic saves in memory; the save moment moves with them as it
// does with a file save, and the file is left alone.
TEST(PeriodicSaveStoreTest, PeriodicSavesGoToTheStoreAndNotToTheFile) {
    AppWorld world;
    Simulation::MemorySavedGame store;
    world.Load(SavingTo(store));
    world.Info().Currency().Gems().Add(3);
    Play(world, 205);

    EXPECT_EQ(store.Saves(), 2);
    ASSERT_TRUE(store.Last().has_value());
    EXPECT_EQ(store.Last()->Currency.Gems, world.Info().GetData().Currency.Gems);
    EXPECT_EQ(store.Last()->SystemData.DateSaved, world.Info().SystemData().DateSaved);
    EXPECT_GT(world.Info().SystemData().DateSaved, Game::Platform::ToFileTime(FakeClock::Start()));
    EXPECT_FALSE(world.HasSaveFile());
}

// What a load reads is still written to the file: the pause and quit saves, and the prestige
// reset, which the reload that follows builds the next run from.
TEST(PeriodicSaveStoreTest, PauseQuitAndThePrestigeResetStillWriteTheFile) {
    AppWorld world;
    Simulation::MemorySavedGame store;
    world.Load(SavingTo(store));
    world.Info().Currency().Gems().Add(4);
    world.app->Pause(true);
    ASSERT_TRUE(world.HasSaveFile());
    EXPECT_EQ(world.SavedFile().Currency.Gems, 4);

    world.Info().UpgradePrestige(2.5);
    world.app->LoadScene(GameScene::SceneNumber);
    world.app->ApplyPending();
    EXPECT_EQ(world.Info().Prestige().Value(), 2.5);
    EXPECT_EQ(world.SavedFile().Prestige.Value, 2.5);

    world.Info().Currency().Gems().Add(1);
    world.app->Quit();
    EXPECT_EQ(world.SavedFile().Currency.Gems, 5);
    EXPECT_EQ(store.Saves(), 0);
}

}  // namespace
}  // namespace Game::Testing
