#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "simulation/scene_simulation.h"
#include "persistence/file_saved_game.h"
#include "persistence/saved_data_json.h"
#include "app_test_world.h"
#include "support/content_dir.h"

namespace Game::Testing {
namespace {

// A folder of its own under the system's temporary folder, removed afterwards.
struct TemporaryFolder {
    std::filesystem::path path;
    explicit TemporaryFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

Simulation::SimulationOptions Options(const std::string& dataPath, std::uint64_t seed) {
    Simulation::SimulationOptions options;
    options.Seed = seed;
    // Coarser frames than the game's 60 a second keep the test short; the scene is the same.
    options.FrameSeconds = 0.1;
    options.DataPath = dataPath;
    options.ContentPath = ContentDir();
    return options;
}

// The record as it must survive a reload. Two things are left out: a booster that has run out
// is rebuilt as ending at the load (it is expired either way), and the cycles that start at the
// load take their ingredients from the stocks, so those units are counted back in.
Data::SavedData Comparable(Data::SavedData data, const GameScene* loaded, DateTime now) {
    data.SystemData.DateSaved = 0;
    for (auto& booster : data.Boosters.Boosters)
        if (Game::Platform::FromFileTime(booster.EndTime) <= now) booster.EndTime = 0;
    if (loaded != nullptr) {
        for (const FactoryResource& factory : loaded->Info().Factories()) {
            if (!factory.ProductionProgress().IsProduces()) continue;
            for (const auto& line : factory.Recipe())
                for (auto& stock : data.Resources.ResourceCollection)
                    if (stock.Id == line.Resource().Config().Id()) stock.Value += line.Count() * factory.Level();
        }
    }
    return data;
}

// An hour of autoplay in which the game is closed and reopened every ten minutes, with one
// prestige reset on the way: every reload restores the state that was saved.
TEST(IntegrationTest, AnHourOfAutoplayWithReloadsAndAPrestigeResetKeepsTheSavedState) {
    TemporaryFolder folder("chainworks-integration");
    Simulation::SceneSimulation simulation(Options(folder.path.string(), 7));
    bool reset = false;
    for (int block = 1; block <= 6; ++block) {
        simulation.Run(600.0);
        if (block == 3) {
            // The prestige window's plain conversion, then the reload it asks for.
            GameInfo& info = simulation.Scene().Info();
            const double prestige = info.Prestige().Value() * (1.0 + simulation.Scene().Scope().EarnedPrestige().Value());
            ASSERT_GT(prestige, 1.0);
            info.UpgradePrestige(prestige);
            simulation.App().LoadScene(GameScene::SceneNumber);
            simulation.App().ApplyPending();
            GameInfo& next = simulation.Scene().Info();
            EXPECT_EQ(next.Prestige().Value(), prestige);
            for (const FactoryResource& factory : next.Factories()) EXPECT_EQ(factory.Level(), 0);
            reset = true;
        }
        const DateTime now = simulation.Clock().Now();
        const Data::SavedData before = simulation.Scene().Info().GetData();
        simulation.Restart();

        FileSavedGame store(simulation.Services().files[0], simulation.Services().log[0],
                            simulation.Services().clock[0], GameInfo::SavedGameFileName);
        const Data::SavedData inFile = store.Load();
        EXPECT_EQ(ToJson(Comparable(inFile, nullptr, now)), ToJson(Comparable(before, nullptr, now))) << block;
        const Data::SavedData after = simulation.Scene().Info().GetData();
        EXPECT_EQ(ToJson(Comparable(after, &simulation.Scene(), now)), ToJson(Comparable(before, nullptr, now)))
            << block;
    }
    EXPECT_TRUE(reset);
    EXPECT_GE(simulation.Sample().OpenFactories, 3);
}

TEST(IntegrationTest, TheSameSeedPlaysTheSameGame) {
    TemporaryFolder first("chainworks-seed-a");
    TemporaryFolder second("chainworks-seed-b");
    Simulation::SceneSimulation a(Options(first.path.string(), 3));
    Simulation::SceneSimulation b(Options(second.path.string(), 3));
    for (int minute = 0; minute < 10; ++minute) {
        a.Run(60.0);
        b.Run(60.0);
        const Simulation::SimulationSample x = a.Sample();
        const Simulation::SimulationSample y = b.Sample();
        EXPECT_EQ(x.Coins.ToDouble(), y.Coins.ToDouble()) << minute;
        EXPECT_EQ(x.KnowledgePoints.ToDouble(), y.KnowledgePoints.ToDouble()) << minute;
        EXPECT_EQ(x.OpenFactories, y.OpenFactories) << minute;
        EXPECT_EQ(x.ResearchLevel, y.ResearchLevel) << minute;
    }
    EXPECT_GT(a.Sample().OpenFactories, 0);
}

}  // namespace
}  // namespace Game::Testing
