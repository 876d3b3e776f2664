// Drawing the game's busiest screen with SDL's software renderer, as the desktop host draws it.
// The screen is a real late-game one: the autoplayer plays 24 simulated hours through the
// screens, the game is closed (it saves) and opened again from that save without the
// autoplayer, the map is left as the run built it and the wood factory's window is opened by a
// tap on its building. Real art and fonts, caches warm; one iteration is the walk, the drawing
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
// ("parts_vs_whole" differing pixels: 0). The ratios are printed from this thread's CPU time in this run (the
// benchmark's own columns are wall and process CPU time, which a busy machine stretches).
//
//   SDL_VIDEODRIVER=dummy ./build/release/bench/desktop_draw_bench
//   DESKTOP_BENCH_PICTURES=folder also writes each screen's last frame as a PNG.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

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
    explicit RealScreen(int w, int h) : width(w), height(h) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        window = SDL_CreateWindow("bench", 0, 0, w, h, 0);
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        const std::string content = Game::Platform::DefaultContentPath();
        Game::Simulation::SimulationOptions options;
        options.DataPath = TheSave().Folder().string();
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

// Seconds per frame of each benchmark at each width, for the ratios.
std::map<std::pair<std::string, int>, double>& Seconds() {
    static std::map<std::pair<std::string, int>, double> seconds;
    return seconds;
}

void Record(benchmark::State& state, const std::string& name, int width, std::chrono::nanoseconds total) {
    if (state.iterations() == 0) return;
    Seconds()[{name, width}] = std::chrono::duration<double>(total).count() / static_cast<double>(state.iterations());
}

double Ratio(const std::string& name, const std::string& to, int width) {
    const auto a = Seconds().find({name, width});
    const auto b = Seconds().find({to, width});
    return a == Seconds().end() || b == Seconds().end() || b->second <= 0.0 ? 0.0 : a->second / b->second;
}

// The renderer counts its parts by the wall clock; they are shares of the wall time.
void Shares(benchmark::State& state, RealScreen& screen, std::chrono::nanoseconds wall) {
    const auto& times = screen.renderer->Times();
    const double all = static_cast<double>(wall.count());
    state.counters["images_share"] = static_cast<double>(times.images.count()) / all;
    state.counters["texts_share"] = static_cast<double>(times.texts.count()) / all;
    state.counters["present_share"] = static_cast<double>(times.present.count()) / all;
    state.counters["items"] = static_cast<double>(screen.list.Items().size());
}

void UseDummyVideo() {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 1);
}

// One full-frame copy of a texture with an alpha channel, blended, and the present.
void BM_Floor(benchmark::State& state) {
    UseDummyVideo();
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, w, h, 0);
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x80000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::chrono::nanoseconds total{};
    for (auto _ : state) {
        const auto start = Clock::now();
        SDL_RenderCopy(sdl, texture, nullptr, nullptr);
        SDL_RenderPresent(sdl);
        total += Clock::now() - start;
    }
    Record(state, "Floor", w, total);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
}

void BM_Full(benchmark::State& state) {
    UseDummyVideo();
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    RealScreen screen(w, h);
    screen.OpenWoodWindow();
    // Twice, so every cache that keeps what the frame before asked for is warm.
    for (int i = 0; i < 3; ++i) {
        screen.Collect();
        screen.renderer->Draw(screen.list, {0, 0, w, h}, w, h);
    }
    screen.renderer->Times() = {};
    std::chrono::nanoseconds total{};
    std::chrono::nanoseconds wall{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto wallStart = std::chrono::steady_clock::now();
        screen.Collect();
        screen.renderer->Draw(screen.list, {0, 0, w, h}, w, h);
        screen.Present();
        total += Clock::now() - start;
        wall += std::chrono::steady_clock::now() - wallStart;
    }
    Record(state, "Full", w, total);
    Shares(state, screen, wall);
    state.counters["x_floor"] = Ratio("Full", "Floor", w);
    screen.SavePicture("full");
}

// The game runs a 60th of a second between frames (outside the timing), and each frame draws
// only what changed.
void Running(benchmark::State& state, bool windowOpen, const std::string& name) {
    UseDummyVideo();
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    RealScreen screen(w, h);
    screen.OpenWoodWindow();
    if (!windowOpen) screen.CloseWindow();
    const auto frame = [&] {
        screen.Collect();
        screen.renderer->DrawChanges(screen.list, {0, 0, w, h}, w, h);
        screen.Present();
    };
    // Two seconds first: every step of every ring has been made, as in a game that has run a while.
    for (int i = 0; i < 120; ++i) {
        screen.game->Run(1.0 / 60.0);
        frame();
    }
    screen.renderer->Times() = {};
    std::chrono::nanoseconds total{};
    std::chrono::nanoseconds wall{};
    for (auto _ : state) {
        state.PauseTiming();
        screen.game->Run(1.0 / 60.0);
        state.ResumeTiming();
        const auto start = Clock::now();
        const auto wallStart = std::chrono::steady_clock::now();
        frame();
        total += Clock::now() - start;
        wall += std::chrono::steady_clock::now() - wallStart;
    }
    Record(state, name, w, total);
    Shares(state, screen, wall);
    if (windowOpen) state.counters["x_map_alone"] = Ratio(name, "MapAlone", w);
    screen.SavePicture(name == "MapAlone" ? "map_alone_changes" : "window_changes");
    // The same frame drawn whole, to compare with the one drawn in parts: "parts_vs_whole" is
    // the number of pixels that differ, and must be 0. A frame with nothing new comes first, so
    // the whole frame finds the caches as the parts left them (a picture drawn in the last frame
    // and again in the next is made at its exact size, not one drawn in the last frame alone).
    frame();
    Game::Desktop::Picture parts;
    Game::Desktop::Picture whole;
    Game::Desktop::ReadPicture(*screen.sdl, parts);
    screen.renderer->Draw(screen.list, {0, 0, w, h}, w, h);
    Game::Desktop::ReadPicture(*screen.sdl, whole);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < parts.pixels.size() && i < whole.pixels.size(); ++i)
        if ((parts.pixels[i] ^ whole.pixels[i]) & 0xFFFFFFu) ++differing;
    state.counters["parts_vs_whole"] = static_cast<double>(differing);
    screen.SavePicture(name == "MapAlone" ? "map_alone_whole" : "window_whole");
}

void BM_MapAlone(benchmark::State& state) { Running(state, false, "MapAlone"); }
void BM_Changes(benchmark::State& state) { Running(state, true, "Changes"); }

}  // namespace

BENCHMARK(BM_Floor)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Full)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapAlone)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Changes)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
