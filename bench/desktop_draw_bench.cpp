// Drawing the game's busiest screen with SDL's software renderer, as the desktop host draws it.
// The screen is a real late-game one: the autoplayer plays 24 simulated hours through the
// screens, the game is closed (it saves) and opened again from that save without the
// autoplayer, the map is left as the run built it and the wood factory's window is opened by a
// tap on its building. Real art and fonts, caches warm; a frame is the walk, the drawing
// and the present of one frame into a window of SDL's dummy video driver.
//
//   Floor            one full-frame alpha-blended texture copy and a present: the least a
//                    frame of the software renderer costs.
//   Full             the busiest screen drawn whole.
//   Changes          the game running (rings turning, counters counting) with the window open,
//                    only what changed drawn again, as the host does with the software renderer.
//   MapAlone         the same with the window closed.
//
// Targets: Full within 3x Floor ("x_floor") at both sizes, and Changes within 1.5x MapAlone
// ("x_map_alone"), with the picture drawn in parts the same as the frame drawn whole
// ("parts_vs_whole" differing pixels: 0). Each ratio's two sides are timed in alternating
// batches of a few frames (BM_FullVsFloor, BM_ChangesVsMapAlone; one iteration is one round of
// both), from this thread's CPU time; printed are the median of the rounds' ratios, its 25th and
// 75th percentiles and each side's median milliseconds per frame (the benchmark's own columns are
// wall and process CPU time per round, which a busy machine stretches).
//
//   SDL_VIDEODRIVER=dummy ./build/release/bench/desktop_draw_bench
//   DESKTOP_BENCH_PICTURES=folder also writes each screen's last frame as a PNG.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <time.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/game_scene.h"
#include "simulation/scene_simulation.h"
#include "engine/application.h"
#include "engine/widgets/canvas.h"
#include "hosts/desktop/art_loader.h"
#include "hosts/desktop/fonts.h"
#include "hosts/desktop/map_background.h"
#include "hosts/desktop/picture.h"
#include "hosts/desktop/renderer.h"
#include "hosts/desktop/sprite_cache.h"
#include "hosts/desktop/text_cache.h"
#include "hosts/shared/draw_list.h"
#include "platform/data_path.h"
#include "platform/directory_assets.h"
#include "platform/stderr_log.h"
#include "scenes/game_screens.h"
#include "scenes/screen_finger.h"

namespace {

// The machine is shared: the ratios are read from this thread's CPU time, which other
// processes do not stretch. (The software renderer draws on the calling thread.)
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec));
    }
};

constexpr const char* ResourceWindowName = "ResourceWindow";

// The late-game save, played once per process and kept in a scratch folder.
class LateGameSave {
public:
    LateGameSave()
        : _folder(std::filesystem::temp_directory_path() / ("chainworks-draw-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        Game::Simulation::SimulationOptions options;
        options.DataPath = _folder.string();
        options.ContentPath = Game::Platform::DefaultContentPath();
        options.ThroughScreens = true;
        Game::Simulation::SceneSimulation run(options);
        run.Run(24.0 * 3600.0);
        // Closing the game writes the save; the reopened run is dropped with the simulation.
        run.Restart();
        _end = run.Clock().Now();
    }
    ~LateGameSave() { std::filesystem::remove_all(_folder); }
    const std::filesystem::path& Folder() const { return _folder; }
    Game::DateTime End() const { return _end; }

private:
    std::filesystem::path _folder;
    Game::DateTime _end;
};

const LateGameSave& TheSave() {
    static const LateGameSave save;
    return save;
}

// The game opened from the save at the moment it was closed, with its screens, no autoplayer,
// and an SDL software renderer drawing it.
struct RealScreen {
    // `copy` names the screen's own copy of the save: two screens may be open at once, and
    // each writes its save when it closes.
    RealScreen(int w, int h, const std::string& copy)
        : width(w), height(h), folder(TheSave().Folder().string() + "-" + copy) {
        std::filesystem::remove_all(folder);
        std::filesystem::copy(TheSave().Folder(), folder, std::filesystem::copy_options::recursive);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        window = SDL_CreateWindow("bench", 0, 0, w, h, 0);
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        const std::string content = Game::Platform::DefaultContentPath();
        Game::Simulation::SimulationOptions options;
        options.DataPath = folder.string();
        options.ContentPath = content;
        options.ThroughScreens = true;
        options.Scene.Autoplay = false;
        options.Start = TheSave().End();
        game.emplace(options);
        Game::Platform::DirectoryAssets assets(content);
        const Game::Desktop::ArtLoader art(content + "/Art");
        sprites.emplace(*sdl, art, log);
        fonts.emplace(Game::Desktop::Fonts::FindFolder(content).value_or("/usr/share/fonts/truetype/dejavu"));
        texts.emplace(*sdl, *fonts);
        renderer.emplace(*sdl, *sprites, *texts);
        renderer->SetBackground(Game::Desktop::MapBackground(assets, art));
        renderer->SetTiledSprite(Game::Desktop::MapGround(assets), Game::Desktop::GroundTileUnits);
        // The screen and the canvases take the window's size, as the host sizes them.
        auto& host = game->Host();
        host.Screen().Width = static_cast<float>(w);
        host.Screen().Height = static_cast<float>(h);
        host.Screen().SafeArea = {0.0f, 0.0f, host.Screen().Width, host.Screen().Height};
        for (engine::Canvas* canvas : game->App().FindObjectsOfType<engine::Canvas>())
            canvas->SetScreenSize({host.Screen().Width, host.Screen().Height});
        game->Run(2.0);
    }
    ~RealScreen() {
        game.reset();
        renderer.reset();
        texts.reset();
        fonts.reset();
        sprites.reset();
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
        std::filesystem::remove_all(folder);
    }

    engine::GameObject* Window() const {
        const Game::Scenes::GameScreens* screens = game->Scene().Screens();
        if (screens == nullptr || screens->windows == nullptr) return nullptr;
        for (std::size_t i = 0; i < screens->windows->ChildCount(); ++i)
            if (screens->windows->Child(i).Name() == ResourceWindowName) return &screens->windows->Child(i);
        return nullptr;
    }
    bool WindowOpen() const {
        const engine::GameObject* window = Window();
        return window != nullptr && window->ActiveInHierarchy();
    }
    // Taps the wood factory's building (panning first when it is out of sight) until its window
    // is open and has finished opening.
    void OpenWoodWindow() {
        Game::Scenes::ScreenFinger finger(*game->Scene().Screens(), game->Host());
        // The start-up offers come first, as they do for a player: each is closed.
        const Game::Scenes::GameScreens* screens = game->Scene().Screens();
        for (int round = 0; round < 8; ++round) {
            engine::GameObject* open = nullptr;
            for (std::size_t i = 0; i < screens->windows->ChildCount(); ++i)
                if (screens->windows->Child(i).ActiveInHierarchy()) open = &screens->windows->Child(i);
            if (open == nullptr) break;
            finger.Press("CloseButton", open);
            game->Run(1.0);
        }
        for (int attempt = 0; attempt < 10 && !WindowOpen(); ++attempt) {
            finger.TapBuilding(1);
            game->Run(1.0);
        }
        if (!WindowOpen()) {
            std::string why = "the wood window did not open;";
            for (const std::string& fault : finger.Faults()) why += " " + fault + ";";
            const Game::Scenes::GameScreens* screens = game->Scene().Screens();
            for (std::size_t i = 0; i < screens->windows->ChildCount(); ++i)
                if (screens->windows->Child(i).ActiveInHierarchy()) why += " open: " + screens->windows->Child(i).Name();
            throw std::runtime_error(why);
        }
        game->Run(1.0);
    }
    void CloseWindow() {
        Game::Scenes::ScreenFinger finger(*game->Scene().Screens(), game->Host());
        if (WindowOpen()) finger.Press("CloseButton", Window());
        game->Run(1.0);
        if (WindowOpen()) throw std::runtime_error("the wood window did not close");
    }

    void Collect() { list.Collect(game->App(), {static_cast<float>(width), static_cast<float>(height)}); }
    void Present() {
        const auto start = Clock::now();
        SDL_RenderPresent(sdl);
        renderer->Times().present += Clock::now() - start;
    }
    void SavePicture(const std::string& name) {
        const char* folder = std::getenv("DESKTOP_BENCH_PICTURES");
        if (folder == nullptr) return;
        Game::Desktop::Picture picture;
        std::string error;
        if (Game::Desktop::ReadPicture(*sdl, picture))
            Game::Desktop::SavePicture(picture, fmt::format("{}/{}_{}.png", folder, name, width), error);
    }

    int width;
    int height;
    std::filesystem::path folder;
    Game::Platform::StderrLog log;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::optional<Game::Simulation::SceneSimulation> game;
    std::optional<Game::Desktop::SpriteCache> sprites;
    std::optional<Game::Desktop::Fonts> fonts;
    std::optional<Game::Desktop::TextCache> texts;
    std::optional<Game::Desktop::Renderer> renderer;
    Game::Desktop::DrawList list;
};

// The two figures of a ratio are timed in alternating short batches, one after the other in
// every round, and each round gives a ratio of its own: whatever slows the machine for a while
// slows both sides of a round alike, which timing one side after the other for seconds did not.
// The round order swaps every round, so neither side always runs on the other's warm caches.
constexpr int FramesPerBatch = 4;
constexpr int RoundCount = 61;

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    return values[middle];
}

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

// Per-round seconds per frame of two sides, and their ratios.
struct Rounds {
    std::vector<double> first;
    std::vector<double> second;
    std::vector<double> ratios;
    void Add(std::chrono::nanoseconds a, std::chrono::nanoseconds b) {
        const double sa = std::chrono::duration<double>(a).count() / FramesPerBatch;
        const double sb = std::chrono::duration<double>(b).count() / FramesPerBatch;
        first.push_back(sa);
        second.push_back(sb);
        if (sb > 0.0) ratios.push_back(sa / sb);
    }
    // `name` is the ratio's counter; the sides' medians are in milliseconds.
    void Report(benchmark::State& state, const std::string& name, const std::string& a, const std::string& b) const {
        state.counters[a + "_ms"] = Median(first) * 1e3;
        state.counters[b + "_ms"] = Median(second) * 1e3;
        state.counters[name] = Median(ratios);
        state.counters[name + "_p25"] = Quantile(ratios, 0.25);
        state.counters[name + "_p75"] = Quantile(ratios, 0.75);
    }
};

// The renderer counts its parts by the wall clock; they are shares of the wall time.
void Shares(benchmark::State& state, RealScreen& screen, std::chrono::nanoseconds wall, const std::string& prefix) {
    const auto& times = screen.renderer->Times();
    const double all = static_cast<double>(wall.count());
    state.counters[prefix + "images_share"] = static_cast<double>(times.images.count()) / all;
    state.counters[prefix + "texts_share"] = static_cast<double>(times.texts.count()) / all;
    state.counters[prefix + "present_share"] = static_cast<double>(times.present.count()) / all;
    state.counters[prefix + "items"] = static_cast<double>(screen.list.Items().size());
}

void UseDummyVideo() {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 1);
}

// The floor: one full-frame copy of a texture with an alpha channel, blended, and the present,
// in a window and a renderer of its own.
struct Floor {
    Floor(int w, int h) {
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("floor", 0, 0, w, h, 0);
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0x80000000u | static_cast<Uint32>(i * 2654435761u >> 8);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ~Floor() {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }
    void Frame() {
        SDL_RenderCopy(sdl, texture, nullptr, nullptr);
        SDL_RenderPresent(sdl);
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Texture* texture = nullptr;
};

// One batch of frames, timed; `between` runs untimed before each frame.
template <typename Frame, typename Between>
std::chrono::nanoseconds Batch(Frame&& frame, Between&& between, std::chrono::nanoseconds* wall = nullptr) {
    std::chrono::nanoseconds total{};
    for (int i = 0; i < FramesPerBatch; ++i) {
        between();
        const auto start = Clock::now();
        const auto wallStart = std::chrono::steady_clock::now();
        frame();
        total += Clock::now() - start;
        if (wall != nullptr) *wall += std::chrono::steady_clock::now() - wallStart;
    }
    return total;
}

// The busiest screen drawn whole, against the floor, in alternating batches.
void BM_FullVsFloor(benchmark::State& state) {
    UseDummyVideo();
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    Floor floor(w, h);
    RealScreen screen(w, h, "full");
    screen.OpenWoodWindow();
    const auto full = [&] {
        screen.Collect();
        screen.renderer->Draw(screen.list, {0, 0, w, h}, w, h);
        screen.Present();
    };
    const auto nothing = [] {};
    // A few frames first, so every cache that keeps what the frame before asked for is warm.
    for (int i = 0; i < 3; ++i) {
        full();
        floor.Frame();
    }
    screen.renderer->Times() = {};
    Rounds rounds;
    std::chrono::nanoseconds wall{};
    int round = 0;
    for (auto _ : state) {
        std::chrono::nanoseconds a{};
        std::chrono::nanoseconds b{};
        if (round++ % 2 == 0) {
            b = Batch([&] { floor.Frame(); }, nothing);
            a = Batch(full, nothing, &wall);
        } else {
            a = Batch(full, nothing, &wall);
            b = Batch([&] { floor.Frame(); }, nothing);
        }
        rounds.Add(a, b);
    }
    rounds.Report(state, "x_floor", "full", "floor");
    Shares(state, screen, wall, "");
    screen.SavePicture("full");
}

// The game running (a 60th of a second between frames, outside the timing) and drawing only
// what changed, with the wood window open and with it closed, in alternating batches. Then each
// screen's frame drawn in parts is compared with the same frame drawn whole: "parts_vs_whole"
// and "map_alone_parts_vs_whole" count the pixels that differ, and must be 0.
void BM_ChangesVsMapAlone(benchmark::State& state) {
    UseDummyVideo();
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    RealScreen changes(w, h, "changes");
    changes.OpenWoodWindow();
    RealScreen mapAlone(w, h, "map_alone");
    mapAlone.OpenWoodWindow();
    mapAlone.CloseWindow();
    const auto frameOf = [&](RealScreen& screen) {
        return [&screen, w, h] {
            screen.Collect();
            screen.renderer->DrawChanges(screen.list, {0, 0, w, h}, w, h);
            screen.Present();
        };
    };
    const auto stepOf = [](RealScreen& screen) { return [&screen] { screen.game->Run(1.0 / 60.0); }; };
    // Two seconds first: every step of every ring has been made, as in a game that has run a while.
    for (RealScreen* screen : {&changes, &mapAlone})
        for (int i = 0; i < 120; ++i) {
            stepOf(*screen)();
            frameOf(*screen)();
        }
    changes.renderer->Times() = {};
    Rounds rounds;
    std::chrono::nanoseconds wall{};
    int round = 0;
    for (auto _ : state) {
        std::chrono::nanoseconds a{};
        std::chrono::nanoseconds b{};
        if (round++ % 2 == 0) {
            b = Batch(frameOf(mapAlone), stepOf(mapAlone));
            a = Batch(frameOf(changes), stepOf(changes), &wall);
        } else {
            a = Batch(frameOf(changes), stepOf(changes), &wall);
            b = Batch(frameOf(mapAlone), stepOf(mapAlone));
        }
        rounds.Add(a, b);
    }
    rounds.Report(state, "x_map_alone", "changes", "map_alone");
    Shares(state, changes, wall, "");
    for (auto [screen, name] : {std::pair{&changes, std::string("window")}, std::pair{&mapAlone, std::string("map_alone")}}) {
        screen->SavePicture(name + "_changes");
        // A frame with nothing new comes first, so the whole frame finds the caches as the parts
        // left them (a picture drawn in the last frame and again in the next is made at its
        // exact size, not one drawn in the last frame alone).
        frameOf(*screen)();
        Game::Desktop::Picture parts;
        Game::Desktop::Picture whole;
        Game::Desktop::ReadPicture(*screen->sdl, parts);
        screen->renderer->Draw(screen->list, {0, 0, w, h}, w, h);
        Game::Desktop::ReadPicture(*screen->sdl, whole);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < parts.pixels.size() && i < whole.pixels.size(); ++i)
            if ((parts.pixels[i] ^ whole.pixels[i]) & 0xFFFFFFu) ++differing;
        if (parts.pixels.empty() || parts.pixels.size() != whole.pixels.size()) differing = parts.pixels.size() + 1;
        state.counters[(name == "window" ? std::string() : name + "_") + "parts_vs_whole"] =
            static_cast<double>(differing);
        screen->SavePicture(name + "_whole");
    }
}

}  // namespace

// One iteration is one round: a batch of each side.
BENCHMARK(BM_FullVsFloor)->Args({540, 960})->Args({1080, 1920})->Iterations(RoundCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangesVsMapAlone)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(RoundCount)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
