#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "simulation/model_simulation.h"
#include "simulation/scene_simulation.h"
#include "app/app_test_world.h"
#include "persistence/saved_data_json.h"
#include "support/content_dir.h"
#include "simulation/scene_players.h"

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

Simulation::SimulationOptions Options(const ScratchFolder& folder) {
    Simulation::SimulationOptions options;
    options.FrameSeconds = 0.1;
    options.DataPath = folder.path.string();
    options.ContentPath = ContentDir();
    return options;
}

// Two simulated minutes make two periodic saves, both in memory; the restart's quit save
// writes the file, and the next scene is built from it.
TEST(SimulationTest, PeriodicSavesStayInMemoryAndARestartReadsTheQuitSave) {
    ScratchFolder folder;
    Simulation::SceneSimulation simulation(Options(folder));
    simulation.Run(130.0);
    EXPECT_EQ(simulation.PeriodicSaves().Saves(), 2);
    EXPECT_FALSE(folder.HasSave());

    const Simulation::SimulationSample before = simulation.Sample();
    simulation.Restart();
    EXPECT_TRUE(folder.HasSave());
    EXPECT_EQ(simulation.Sample().OpenFactories, before.OpenFactories);
    EXPECT_EQ(simulation.Sample().Coins.ToDouble(), before.Coins.ToDouble());
}

// A scene load asked for from outside the run (as a prestige window does) gives the
// simulation the new scene, not the one it kept.
TEST(SimulationTest, TheSceneIsTheOneTheLastLoadBuilt) {
    ScratchFolder folder;
    Simulation::SceneSimulation simulation(Options(folder));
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
    Simulation::ModelSimulation simulation(Options(folder));
    simulation.Run(60.0);
    simulation.Session().Info().UpgradePrestige(3.0);
    simulation.Session().Reload();
    simulation.Run(0.1);
    EXPECT_FALSE(simulation.Session().Info().PrestigeResetWritten()) << "a new game, built from the reset's record";
    EXPECT_EQ(simulation.Session().Info().Prestige().Value(), 3.0);
    EXPECT_EQ(simulation.Prestiges(), 1);
}

// The game without a scene plays the same game as the game scene without screens: the same
// seed and steps give the same state, minute after minute, and after a restart from the quit
// save. The game's own content is played, with its stand-in ad network that fails a load now
// and then: the scene has that network and the game without a scene has none, and its draws
// must not move the game.
TEST(ModelSimulationTest, PlaysTheSameGameAsTheSceneStepForStep) {
    ScratchFolder sceneFolder;
    ScratchFolder modelFolder;
    Simulation::SimulationOptions sceneOptions = Options(sceneFolder);
    Simulation::SimulationOptions modelOptions = Options(modelFolder);
    Simulation::SceneSimulation scene(sceneOptions);
    Simulation::ModelSimulation model(modelOptions);
    auto expectSame = [&](const char* when) {
        const Simulation::SimulationSample a = scene.Sample();
        const Simulation::SimulationSample b = model.Sample();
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
    EXPECT_EQ(model.Session().Player()->Counts().Sales, Simulation::ModelPlayerOf(scene.Scene())->Counts().Sales);
    EXPECT_EQ(model.PeriodicSaves().Saves(), scene.PeriodicSaves().Saves());

    scene.Restart();
    model.Restart();
    EXPECT_TRUE(modelFolder.HasSave());
    expectSame("after the restart");
    scene.Run(60.0);
    model.Run(60.0);
    expectSame("a minute after the restart");
}

// The whole record a game would save, but for its identity (each new game draws its own).
std::string RecordOf(const Simulation::ModelSimulation& simulation) {
    Data::SavedData record = simulation.Session().Info().GetData();
    record.SystemData.Guid.clear();
    return ToJson(record);
}

// Where two records part, for a failure message a reader can take in.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t from = at < 40 ? 0 : at - 40;
    return a.substr(from, 120) + "\n  against\n" + b.substr(from, 120);
}

// Large steps play the very game the frames do: after each stretch of play (the first
// factories, research, merchants and auto-building bought, periodic saves), the whole state the
// game would save is the same, to the last bit, as after playing every frame one by one.
TEST(ModelSimulationTest, LargeStepsPlayTheSameGameAsEveryFrame) {
    ScratchFolder stepFolder;
    ScratchFolder frameFolder;
    Simulation::SimulationOptions stepOptions = Options(stepFolder);
    Simulation::SimulationOptions frameOptions = Options(frameFolder);
    stepOptions.FrameSeconds = frameOptions.FrameSeconds = 1.0 / 60.0;
    frameOptions.LargeSteps = false;
    Simulation::ModelSimulation steps(stepOptions);
    Simulation::ModelSimulation frames(frameOptions);
    for (const double stretch : {0.5, 59.5, 240.0, 600.0, 900.0}) {
        steps.Run(stretch);
        frames.Run(stretch);
        SCOPED_TRACE(steps.Seconds());
        EXPECT_EQ(steps.Seconds(), frames.Seconds());
        EXPECT_EQ(steps.Steps(), frames.Steps());
        const std::string stepRecord = RecordOf(steps);
        const std::string frameRecord = RecordOf(frames);
        EXPECT_TRUE(stepRecord == frameRecord) << FirstDifference(stepRecord, frameRecord);
        EXPECT_EQ(steps.Session().Player()->Counts().FactoryLevels, frames.Session().Player()->Counts().FactoryLevels);
        EXPECT_EQ(steps.PeriodicSaves().Saves(), frames.PeriodicSaves().Saves());
    }
    const Simulation::AutoPlayerCounts& counts = frames.Session().Player()->Counts();
    EXPECT_GT(counts.FactoriesBuilt, 5) << "the run got far enough to test anything";
    EXPECT_GT(counts.AutoBuildingLevels, 0);
    EXPECT_GT(counts.Merchants, 0);
    EXPECT_GT(steps.Session().Info().Researches().ResearchLevel().Value(), 0);
    EXPECT_LT(steps.LargeSteps() * 4, steps.Steps()) << "most frames were played in large steps";
}

}  // namespace
}  // namespace Game::Testing
