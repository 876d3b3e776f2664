// The whole game scene with its screens, headless, as the hosts run it.
//
//  - BM_SceneFrame: one frame with the map (22 buildings, rings turning, a mid-game economy)
//    and the resource window open, no finger on the screen. Target: under 1 % of a 60 fps frame
//    (167 us), and no heap allocation per frame once nothing but numbers of the model move
//    and no text changes (allocs_per_frame, from a counting allocator, must be 0).
//    BM_SceneFrameProducingFactoryShown shows a producing factory (its stock text changes with
//    each of its cycles); BM_SceneFrameWindowClosed is the frame with the window closed.
//  - BM_OpenResourceWindow: filling the window's four sections for another factory and
//    opening it. Target: under 0.2 ms.
//  - BM_StartUpWithScreens: from an empty application to the end of the first frame with every
//    screen built, a new game. Target: under 30 ms. BM_StartUpModelOnly is the same without
//    the screens, for the ratio.
// Run from the release build.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <unistd.h>

#include "app/game_info.h"
#include "app/game_scene.h"
#include "engine/application.h"
#include "platform/data_path.h"
#include "platform/directory_assets.h"
#include "platform/disk_files.h"
#include "platform/host_device.h"
#include "platform/json_preferences.h"
#include "platform/standard_random.h"
#include "platform/system_clock.h"
#include "scenes/game_screens.h"
#include "scenes/scene_host.h"
#include "screens/map/factory_resource_window_creator.h"
#include "screens/resource_window/craft_resource_window.h"
#include "ui/window_animation.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

// The counting allocator pairs its own operator new with free; GCC sees a new-expression's
// pointer reach free once it inlines the delete, though the pair is this file's own.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class SilentLog final : public Game::Platform::ILog {
public:
    void Write(std::string_view) override {}
};

struct Folder {
    std::filesystem::path Path;
    explicit Folder(const std::string& name)
        : Path(std::filesystem::temp_directory_path() / ("chainworks-scene-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~Folder() { std::filesystem::remove_all(Path); }
};

struct World {
    Folder folder;
    Game::Platform::SystemClock clock;
    Game::Platform::StandardRandom random{1};
    Game::Platform::DiskFiles files{folder.Path.string()};
    SilentLog log;
    Game::Platform::JsonPreferences preferences{files, log};
    Game::Platform::DirectoryAssets assets{Game::Platform::DefaultContentPath()};
    Game::Platform::HostDevice device;
    Game::Platform::Services services{&clock, &random, &files, &preferences, &assets, &log, &device};
    Game::Scenes::SceneHost host;
    std::unique_ptr<engine::Application> app;

    explicit World(const std::string& name, bool screens = true) : folder(name) { Start(screens); }

    void Start(bool screens) {
        Game::GameSceneSettings settings;
        settings.AutoSaveIntervalSeconds = 0.0;
        settings.Host = screens ? &host : nullptr;
        app = std::make_unique<engine::Application>(
            services, std::map<int, engine::SceneBuilder>{{Game::GameScene::SceneNumber, Game::GameScene::Builder(settings)}});
        host.Attach(*app);
        app->LoadScene(Game::GameScene::SceneNumber);
        app->ApplyPending();
    }
    Game::GameScene& Scene() const { return *Game::GameScene::Find(*app); }
    void Frame() {
        host.BeginFrame();
        host.Route();
        app->Frame(1.0f / 60.0f);
    }
};

// Every factory built at a level its ingredients keep up with, every resource researched:
// all 22 buildings on the map with their rings turning.
void MidGame(World& world) {
    Game::GameInfo& info = world.Scene().Info();
    for (Game::ResearchResource& research : info.Researches()) research.Add(research.TargetPoints().Value());
    // The last factory stays unbuilt: its window is the one shown, whose texts do not move
    // while the other 21 produce.
    for (Game::FactoryResource& factory : info.Factories()) {
        factory.Resource().Add(1000000);
        if (factory.Id() != static_cast<int>(info.Factories().Count())) factory.Upgrade(1);
    }
    info.Currency().Coins().Add(Game::ScientificNotation(1.0, 30));
    for (int i = 0; i < 120; ++i) world.Frame();
}

void Report(benchmark::State& state, long long allocated) {
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}

// `shown`: the factory whose window is open (0: none). With the unbuilt last factory shown no
// text of the scene changes from frame to frame: no merchant sells (the coins stay), no
// knowledge level pays points, nothing is under research. With a producing factory shown its
// stock text changes at the end of each of its cycles.
void SceneFrame(benchmark::State& state, int shown) {
    World world("frame");
    MidGame(world);
    if (shown > 0) {
        world.Scene().WindowCreator().OpenWindow(*world.Scene().Info().Factories().GetItem(shown));
        for (int i = 0; i < 60; ++i) world.Frame();
    }
    const long long before = allocations.load();
    for (auto _ : state) world.Frame();
    Report(state, allocations.load() - before);
}

void BM_SceneFrame(benchmark::State& state) { SceneFrame(state, 22); }
void BM_SceneFrameProducingFactoryShown(benchmark::State& state) { SceneFrame(state, 5); }
void BM_SceneFrameWindowClosed(benchmark::State& state) { SceneFrame(state, 0); }

void BM_OpenResourceWindow(benchmark::State& state) {
    World world("open");
    MidGame(world);
    Game::GameInfo& info = world.Scene().Info();
    Game::UI::FactoryResourceWindowCreator& creator = world.Scene().WindowCreator();
    QuelLibrary::UI::IWindowAnimation& animation = world.Scene().Screens()->resourceWindow->WindowAnimation();
    int id = 1;
    for (auto _ : state) {
        // Another factory each time, so every section is filled anew.
        id = id % static_cast<int>(info.Factories().Count()) + 1;
        creator.OpenWindow(*info.Factories().GetItem(id));
        state.PauseTiming();
        animation.Close();
        for (int i = 0; i < 20; ++i) world.Frame();
        state.ResumeTiming();
    }
}

void StartUp(benchmark::State& state, bool screens) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto world = std::make_unique<World>("startup", false);
            world->app.reset();
            state.ResumeTiming();
            world->Start(screens);
            world->Frame();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

void BM_StartUpWithScreens(benchmark::State& state) { StartUp(state, true); }
void BM_StartUpModelOnly(benchmark::State& state) { StartUp(state, false); }

}  // namespace

BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneFrameProducingFactoryShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneFrameWindowClosed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenResourceWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpWithScreens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpModelOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
