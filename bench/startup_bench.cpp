// Start-up of the game scene and the speed of simulated play.
//
// Start-up: from an empty application to the end of the first frame, with the shipped
// catalogue read from disk and the save read from a real folder: a new game (no save) and a
// mid-game save (two simulated hours of autoplay). Beside them, the bare part of that work
// (reading the catalogue and the save, no model built), so the cost of building the scene can
// be read as a ratio. Target: start-up under 20 ms.
//
// Play: the game scene with the autoplayer on a simulated clock at 60 frames a second, with the
// periodic save on (kept in memory, as the simulator keeps it; the prestige resets write and
// read the file). The counter `simulated_per_cpu` is seconds of play per CPU second, over six
// hours and over the whole first day (`chainworks-tools simulate --hours 24`). Target: at least
// 120,000 on the day. Compare builds side by side in one run; the machines are shared.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "app/game_scene.h"
#include "simulation/scene_simulation.h"
#include "engine/application.h"
#include "persistence/converter_saved_game.h"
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

std::filesystem::path Folder(const std::string& name) {
    const auto path = std::filesystem::temp_directory_path() / ("chainworks-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// A scratch folder that goes away with the program.
struct ScratchFolder {
    std::filesystem::path Path;
    ~ScratchFolder() { std::filesystem::remove_all(Path); }
};

// A folder holding the save of two hours of autoplay, made once and removed at exit.
const std::filesystem::path& MidGameFolder() {
    static const ScratchFolder folder{[] {
        auto path = Folder("midgame");
        Game::Simulation::SimulationOptions options;
        options.DataPath = path.string();
        options.ContentPath = Game::Platform::DefaultContentPath();
        Game::Simulation::SceneSimulation simulation(options);
        simulation.Run(2 * 3600.0);
        simulation.App().Quit();
        return path;
    }()};
    return folder.Path;
}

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

void StartUp(benchmark::State& state, const std::string& dataPath) {
    HostServices host(dataPath);
    for (auto _ : state) {
        engine::Application app(host.services,
                                {{Game::GameScene::SceneNumber, Game::GameScene::Builder(Game::GameSceneSettings{})}});
        app.LoadScene(Game::GameScene::SceneNumber);
        app.ApplyPending();
        app.Frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(app.FrameCount());
    }
}

void BM_StartUp_NewGame(benchmark::State& state) {
    const auto folder = Folder("new");
    StartUp(state, folder.string());
    std::filesystem::remove_all(folder);
}

void BM_StartUp_MidGameSave(benchmark::State& state) { StartUp(state, MidGameFolder().string()); }

// The reading alone: the catalogue from disk and the save through the same store.
void BM_ReadCatalogueAndSave_MidGame(benchmark::State& state) {
    HostServices host(MidGameFolder().string());
    for (auto _ : state) {
        Game::ConverterSavedGame store(host.files, host.preferences, host.log, host.clock, "SavedGame");
        auto data = store.Load();
        auto configs = Game::LoadCraftResourceCatalogue(host.assets);
        benchmark::DoNotOptimize(data);
        benchmark::DoNotOptimize(configs);
    }
}

// Ten minutes of play per iteration; the iteration count sets the length of the run.
void BM_SimulatedPlay(benchmark::State& state) {
    const auto folder = Folder("play");
    Game::Simulation::SimulationOptions options;
    options.DataPath = folder.string();
    options.ContentPath = Game::Platform::DefaultContentPath();
    Game::Simulation::SceneSimulation simulation(options);
    constexpr double secondsPerIteration = 600.0;
    for (auto _ : state) simulation.Run(secondsPerIteration);
    state.counters["simulated_per_cpu"] =
        benchmark::Counter(secondsPerIteration * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["open_factories"] = simulation.Sample().OpenFactories;
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_ReadCatalogueAndSave_MidGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp_NewGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp_MidGameSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulatedPlay)->Name("BM_SimulatedPlay/6h")->Unit(benchmark::kMillisecond)->Iterations(36);
BENCHMARK(BM_SimulatedPlay)->Name("BM_SimulatedPlay/24h")->Unit(benchmark::kMillisecond)->Iterations(144);

BENCHMARK_MAIN();
