#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "app/model_simulation.h"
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
    EXPECT_EQ(simulation.Sample().Coins.ToDouble(), before.Coins.ToDouble());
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

// A prestige reset written during a run rebuilds the game from the new record and counts as
// one reset.
TEST(ModelSimulationTest, APrestigeResetRebuildsTheGameAndIsCounted) {
    ScratchFolder folder;
    ModelSimulation simulation(Options(folder));
    simulation.Run(60.0);
    simulation.Session().Info().UpgradePrestige(3.0);
    simulation.Session().Reload();
    simulation.Run(0.1);
    EXPECT_FALSE(simulation.Session().Info().PrestigeResetWritten()) << "a new game, built from the reset's record";
    EXPECT_EQ(simulation.Session().Info().Prestige().Value(), 3.0);
    EXPECT_EQ(simulation.Prestiges(), 1);
}

// The game's content with a stand-in ad network that never fails: its loads then draw
// nothing from the game's random source (a failing one draws once per load, which moves every
// later factory cycle of a scene, and a game without a scene has no ad network at all).
std::string ContentWithAdsThatNeverFail(const ScratchFolder& folder) {
    const std::filesystem::path content = folder.path / "content";
    std::filesystem::copy(ContentDir(), content, std::filesystem::copy_options::recursive);
    const std::filesystem::path ads = content / "Scenes" / "Ads.json";
    std::ifstream in(ads);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string rate = "\"FailureRate\": 0.1";
    const std::size_t at = text.find(rate);
    if (at == std::string::npos) throw std::logic_error("Ads.json has no FailureRate of 0.1");
    text.replace(at, rate.size(), "\"FailureRate\": 0");
    std::ofstream(ads) << text;
    return content.string();
}

// The game without a scene plays the same game as the game scene without screens: the same
// seed and steps give the same state, minute after minute, and after a restart from the quit
// save.
TEST(ModelSimulationTest, PlaysTheSameGameAsTheSceneStepForStep) {
    ScratchFolder content;
    ScratchFolder sceneFolder;
    ScratchFolder modelFolder;
    SimulationOptions sceneOptions = Options(sceneFolder);
    SimulationOptions modelOptions = Options(modelFolder);
    sceneOptions.ContentPath = modelOptions.ContentPath = ContentWithAdsThatNeverFail(content);
    Simulation scene(sceneOptions);
    ModelSimulation model(modelOptions);
    auto expectSame = [&](const char* when) {
        const SimulationSample a = scene.Sample();
        const SimulationSample b = model.Sample();
        EXPECT_EQ(a.Seconds, b.Seconds) << when;
        EXPECT_EQ(a.Coins.Mantissa(), b.Coins.Mantissa()) << when;
        EXPECT_EQ(a.Coins.Order(), b.Coins.Order()) << when;
        EXPECT_EQ(a.KnowledgePoints.Mantissa(), b.KnowledgePoints.Mantissa()) << when;
        EXPECT_EQ(a.Gems, b.Gems) << when;
        EXPECT_EQ(a.OpenFactories, b.OpenFactories) << when;
        EXPECT_EQ(a.ResearchedResources, b.ResearchedResources) << when;
        EXPECT_EQ(a.ResearchLevel, b.ResearchLevel) << when;
        EXPECT_EQ(a.EarnedPrestige, b.EarnedPrestige) << when;
    };
    for (int minute = 1; minute <= 6; ++minute) {
        scene.Run(60.0);
        model.Run(60.0);
        expectSame("after a minute");
    }
    EXPECT_GT(model.Sample().OpenFactories, 1) << "the autoplayer built factories";
    EXPECT_EQ(model.Session().Player()->Counts().Sales, scene.Scene().Player()->Counts().Sales);
    EXPECT_EQ(model.PeriodicSaves().Saves(), scene.PeriodicSaves().Saves());

    scene.Restart();
    model.Restart();
    EXPECT_TRUE(modelFolder.HasSave());
    expectSame("after the restart");
    scene.Run(60.0);
    model.Run(60.0);
    expectSame("a minute after the restart");
}

}  // namespace
}  // namespace Game::Testing
