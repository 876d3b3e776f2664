// Start-up with the worst save the game accepts: every level of every resource at its cap
// (factory, knowledge, knowledge bonus, auto-building, merchants) and the research level at
// its cap, so every price is brought up to the highest level there is; any save above the caps
// loads as this one. Beside it, the start of a new game in the same run, and the worst save's
// time as a multiple of it ("x_new_game"). Target: the worst save starts within 3x a new game.
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "app/game_scene.h"
#include "core/level_caps.h"
#include "engine/application.h"
#include "persistence/file_saved_game.h"
#include "persistence/starting_saved_data.h"
#include "platform/data_path.h"
#include "platform/directory_assets.h"
#include "platform/disk_files.h"
#include "platform/host_device.h"
#include "platform/json_preferences.h"
#include "platform/standard_random.h"
#include "platform/system_clock.h"
#include "production/craft_resource_catalogue.h"

namespace {

class SilentLog final : public Game::Platform::ILog {
public:
    void Write(std::string_view) override {}
};

// A scratch folder that goes away with the benchmark.
struct ScratchFolder {
    std::filesystem::path Path;
    explicit ScratchFolder(const std::string& name)
        : Path(std::filesystem::temp_directory_path() / ("chainworks-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(Path); }
};

struct HostServices {
    Game::Platform::SystemClock clock;
    Game::Platform::StandardRandom random{1};
    Game::Platform::DiskFiles files;
    SilentLog log;
    Game::Platform::JsonPreferences preferences{files, log};
    Game::Platform::DirectoryAssets assets{Game::Platform::DefaultContentPath()};
    Game::Platform::HostDevice device;
    Game::Platform::Services services{&clock, &random, &files, &preferences, &assets, &log, &device};
    explicit HostServices(const std::string& dataPath) : files(dataPath) {}
};

void WriteWorstSave(HostServices& host) {
    Game::Data::SavedData d = Game::StartingSavedData().GetData();
    d.Researches.ResearchLevel = Game::LevelCaps::Research;
    d.AutoBuilding.IsActive = true;
    d.AutoBuilding.AutoBuildingCollection.emplace();
    for (const auto& config : Game::LoadCraftResourceCatalogue(host.assets)) {
        const int id = config.Id();
        d.Resources.ResourceCollection.push_back({id, INT_MAX});
        d.Researches.ResearchCollection.push_back({id, true, {}});
        d.Factories.FactoryCollection.push_back({id, Game::LevelCaps::Factory});
        d.AutoTrade.AutoTradeCollection.push_back({id, Game::LevelCaps::AutoTrade, Game::LevelCaps::AutoTrade});
        d.AutoBuilding.AutoBuildingCollection->push_back(
            {id, Game::LevelCaps::AutoBuilding, Game::LevelCaps::AutoBuilding});
        d.Knowledges.KnowledgesCollection.push_back({id, Game::LevelCaps::Knowledge, Game::LevelCaps::KnowledgeBonus});
    }
    Game::FileSavedGame store(host.files, host.log, host.clock, "SavedGame");
    if (!store.TrySave(d)) throw std::runtime_error("the worst save was not written");
}

// Seconds per start of a new game, from the benchmark that runs first.
double newGameSeconds = 0.0;

double StartUp(benchmark::State& state, HostServices& host) {
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine::Application app(host.services,
                                {{Game::GameScene::SceneNumber, Game::GameScene::Builder(Game::GameSceneSettings{})}});
        app.LoadScene(Game::GameScene::SceneNumber);
        app.ApplyPending();
        app.Frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(app.FrameCount());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    return state.iterations() > 0 ? elapsed.count() / static_cast<double>(state.iterations()) : 0.0;
}

void BM_StartUp_NewGame(benchmark::State& state) {
    ScratchFolder folder("new-game");
    HostServices host(folder.Path.string());
    newGameSeconds = StartUp(state, host);
}

void BM_StartUp_EveryLevelAtItsCap(benchmark::State& state) {
    ScratchFolder folder("worst-save");
    HostServices host(folder.Path.string());
    WriteWorstSave(host);
    const double seconds = StartUp(state, host);
    if (newGameSeconds > 0.0) state.counters["x_new_game"] = seconds / newGameSeconds;
}

}  // namespace

BENCHMARK(BM_StartUp_NewGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp_EveryLevelAtItsCap)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
