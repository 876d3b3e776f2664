#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/simulation.h"
#include "app_test_world.h"
#include "support/content_dir.h"

namespace Game::Testing {
namespace {

// A folder of its own under the system's temporary folder, removed afterwards.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("chainworks-simulation-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" + std::to_string(::getpid()) + "-" +
         std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    ScratchFolder() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    bool HasSave() const { return std::filesystem::exists(path / "SavedGame.quel"); }
};

SimulationOptions Options(const ScratchFolder& folder) {
    SimulationOptions options;
    options.FrameSeconds = 0.1;
    options.DataPath = folder.path.string();
    options.ContentPath = ContentDir();
    return options;
}

// Two simulated minutes make two periodic saves, both in memory; the restart's quit save
// writes the file, and the next scene is built from it.
TEST(SimulationTest, PeriodicSavesStayInMemoryAndARestartReadsTheQuitSave) {
    ScratchFolder folder;
    Simulation simulation(Options(folder));
    simulation.Run(130.0);
    EXPECT_EQ(simulation.PeriodicSaves().Saves(), 2);
    EXPECT_FALSE(folder.HasSave());

    const SimulationSample before = simulation.Sample();
    simulation.Restart();
    EXPECT_TRUE(folder.HasSave());
    EXPECT_EQ(simulation.Sample().OpenFactories, before.OpenFactories);
    EXPECT_EQ(Number(simulation.Sample().Coins), Number(before.Coins));
}

// A scene load asked for from outside the run (as a prestige window does) gives the
// simulation the new scene, not the one it kept.
TEST(SimulationTest, TheSceneIsTheOneTheLastLoadBuilt) {
    ScratchFolder folder;
    Simulation simulation(Options(folder));
    simulation.Run(60.0);
    simulation.Scene().Info().UpgradePrestige(3.0);
    simulation.App().LoadScene(GameScene::SceneNumber);
    simulation.App().ApplyPending();
    EXPECT_FALSE(simulation.Scene().Info().PrestigeResetWritten());
    EXPECT_EQ(simulation.Scene().Info().Prestige().Value(), 3.0);
    simulation.Run(1.0);
    EXPECT_EQ(simulation.Prestiges(), 1);
}

}  // namespace
}  // namespace Game::Testing
