// Drawing the busiest screen with SDL's software renderer, as the desktop host draws it: the map
// with 22 buildings (ground plot, building, ring at a different angle each, padlock, badge), the
// HUD (four counters with icons), the bottom bar (four buttons) and a resource window open over
// them (frame, header, three sections of bars, prices and buy buttons, 40 texts), with the real
// art and fonts and the text cache warm. One iteration is the walk, the drawing and the present
// of one frame into a window of SDL's dummy video driver.
//
// A second benchmark turns every ring each frame and draws only what changed, as the host does
// with the software renderer while the game runs.
//
// Target: median frame under 4 ms at 540 x 960 and under 12 ms at 1080 x 1920. The counters give
// the share of the time spent on images, texts and presenting (the rest is the walk).
// Run from the release build: SDL_VIDEODRIVER=dummy SDL_RENDER_BATCHING=0 ./build/release/bench/desktop_draw_bench
// (without batching each draw call works at once, so the shares are where the work happens).

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/application.h"
#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "hosts/desktop/draw_list.h"
#include "hosts/desktop/fonts.h"
#include "hosts/desktop/map_background.h"
#include "hosts/desktop/picture.h"
#include "hosts/desktop/renderer.h"
#include "platform/data_path.h"
#include "platform/stderr_log.h"

namespace {

using engine::RectTransform;
using Layout = RectTransform::Layout;

const char* const Resources[] = {"wood",  "stone",     "planks",    "coal",     "iron_ore", "iron",
                                 "tools", "clay",      "bricks",    "sand",     "glass",    "windows",
                                 "furniture", "house", "steel",     "concrete", "machinery", "workshop",
                                 "bridge", "tractor",  "apartments", "town"};

engine::Image& AddImage(engine::GameObject& parent, const std::string& sprite, Layout layout) {
    auto& object = parent.CreateChild(sprite);
    object.AddComponent<RectTransform>(layout);
    return *object.AddComponent<engine::Image>(sprite);
}

engine::Text& AddText(engine::GameObject& parent, const std::string& text, Layout layout, float size) {
    auto& object = parent.CreateChild("Text");
    object.AddComponent<RectTransform>(layout);
    auto* label = object.AddComponent<engine::Text>(text, engine::Color{0.17f, 0.18f, 0.26f, 1.0f});
    engine::TextStyle style;
    style.fontSize = size;
    style.wrap = false;
    style.shrinkToFit = true;
    label->SetStyle(style);
    return *label;
}

Layout At(float x, float y, float w, float h) { return Layout{{0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}}; }

struct BusyScreen {
    explicit BusyScreen(int w, int h) : screen{static_cast<float>(w), static_cast<float>(h), {0, 0, static_cast<float>(w), static_cast<float>(h)}} {
        // Smooth scaling, as the game draws.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        window = SDL_CreateWindow("bench", 0, 0, w, h, 0);
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        const std::string content = Game::Platform::DefaultContentPath();
        sprites.emplace(*sdl, Game::Desktop::ArtLoader(content + "/Art"), log);
        fonts.emplace(Game::Desktop::Fonts::FindFolder(content).value_or("/usr/share/fonts/truetype/dejavu"));
        texts.emplace(*sdl, *fonts);
        renderer.emplace(*sdl, *sprites, *texts);

        auto& cameraObject = app.CreateObject("Camera");
        cameraObject.AddComponent<engine::Transform>(engine::Vector3{0, 0, -10});
        cameraObject.AddComponent<engine::Camera>(screen, 8.0f);
        renderer->SetTiledSprite("map_ground", Game::Desktop::GroundTileUnits);
        auto& map = app.CreateObject("Map");
        map.AddComponent<engine::Transform>();
        auto& ground = map.CreateChild("Ground");
        ground.AddComponent<engine::Transform>();
        ground.AddComponent<engine::SpriteRenderer>("map_ground", engine::Color::White(), 0)->SetSize({40, 40});
        for (int i = 0; i < 22; ++i) {
            auto& plot = map.CreateChild("Plot");
            plot.AddComponent<engine::Transform>(engine::Vector3{-2.8f + 2.8f * (i % 3), 6.0f - 3.0f * (i / 3), 0});
            const auto add = [&](const std::string& sprite, float size, int order) {
                auto& part = plot.CreateChild(sprite);
                part.AddComponent<engine::Transform>();
                auto* renderer = part.AddComponent<engine::SpriteRenderer>(sprite, engine::Color::White(), order);
                renderer->SetSize({size, size});
                return renderer;
            };
            add("building_slot", 2.4f, 1);
            rings.push_back(add("production_ring", 2.3f, 2));
            rings.back()->GetMaterial().SetFloat("_Arc2", 360.0f * static_cast<float>(i) / 22.0f);
            add(std::string("building_") + Resources[i], 1.9f, 3);
            if (i > 15) add("lock", 1.0f, 4);
            add(i % 2 ? "surplus_ok" : "surplus_warn", 0.6f, 5);
        }

        auto& canvas = app.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>(engine::Vector2{static_cast<float>(w), static_cast<float>(h)});
        canvas.AddComponent<RectTransform>(RectTransform::Stretch());
        auto& hud = AddImage(canvas, "panel_dark", At(0, 1730, 1080, 190));
        hud.SetBorder({40, 40, 40, 40});
        const char* counters[] = {"coins", "gems", "knowledge_points", "research_points"};
        for (int i = 0; i < 4; ++i) {
            AddImage(hud.GameObject(), counters[i], At(24.0f + 260.0f * i, 50, 84, 84)).SetPreserveAspect(true);
            AddText(hud.GameObject(), fmt::format("{}.{:02}M", 12 + i, 34 * i % 100), At(120.0f + 260.0f * i, 50, 150, 84), 46);
        }
        auto& bar = AddImage(canvas, "panel_dark", At(0, 0, 1080, 210));
        bar.SetBorder({40, 40, 40, 40});
        const char* buttons[] = {"research", "built_list", "shop", "settings"};
        for (int i = 0; i < 4; ++i) {
            AddImage(bar.GameObject(), "button", At(20.0f + 265.0f * i, 20, 245, 170)).SetBorder({40, 40, 40, 40});
            AddImage(bar.GameObject(), buttons[i], At(90.0f + 265.0f * i, 70, 100, 100)).SetPreserveAspect(true);
            AddText(bar.GameObject(), "Research", At(20.0f + 265.0f * i, 20, 245, 50), 34);
        }
        auto& shade = AddImage(canvas, "white", At(0, 0, 1080, 1920));
        shade.SetColor({0, 0, 0, 0.55f});
        auto& frame = AddImage(canvas, "window_frame", At(40, 160, 1000, 1500));
        frame.SetBorder({60, 60, 60, 60});
        AddImage(frame.GameObject(), "window_header", At(0, 1380, 1000, 120)).SetBorder({40, 40, 40, 40});
        AddText(frame.GameObject(), "Wood factory", At(0, 1380, 1000, 120), 64);
        AddImage(frame.GameObject(), "close", At(880, 1390, 100, 100));
        for (int section = 0; section < 3; ++section) {
            auto& panel = AddImage(frame.GameObject(), "panel", At(30, 60.0f + 440.0f * section, 940, 420));
            panel.SetBorder({40, 40, 40, 40});
            for (int row = 0; row < 3; ++row) {
                const float y = 30.0f + 130.0f * row;
                AddImage(panel.GameObject(), std::string("resource_") + Resources[row + section], At(20, y, 96, 96)).SetPreserveAspect(true);
                AddText(panel.GameObject(), fmt::format("Level {} <color=#D2050B>-{}</color>", 10 + row, row + 1), At(130, y + 50, 380, 50), 42);
                AddImage(panel.GameObject(), "bar_back", At(130, y, 380, 40)).SetBorder({20, 20, 20, 20});
                auto& fill = AddImage(panel.GameObject(), "bar_fill", At(130, y, 380, 40));
                fill.SetBorder({20, 20, 20, 20});
                fill.SetFillMethod(engine::FillMethod::Horizontal);
                fill.SetFillAmount(0.3f + 0.2f * row);
                AddImage(panel.GameObject(), "button_green", At(560, y, 340, 110)).SetBorder({40, 40, 40, 40});
                AddText(panel.GameObject(), fmt::format("Buy {}.{}K", row + 1, section * 3), At(560, y, 340, 110), 42);
                AddText(panel.GameObject(), "x10", At(530, y + 80, 60, 40), 30);
            }
        }
        list.Collect(app, {static_cast<float>(w), static_cast<float>(h)});
        renderer->Draw(list, {0, 0, w, h}, w, h);  // warms the sprite and text caches
        renderer->Times() = {};
    }
    ~BusyScreen() {
        renderer.reset();
        texts.reset();
        fonts.reset();
        sprites.reset();
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
    }

    Game::Platform::Services services{};
    engine::Application app{services};
    engine::Screen screen;
    Game::Platform::StderrLog log;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::optional<Game::Desktop::SpriteCache> sprites;
    std::optional<Game::Desktop::Fonts> fonts;
    std::optional<Game::Desktop::TextCache> texts;
    std::optional<Game::Desktop::Renderer> renderer;
    Game::Desktop::DrawList list;
    std::vector<engine::SpriteRenderer*> rings;
};

void BM_DrawBusiestScreen(benchmark::State& state) {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 1);
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    BusyScreen screen(w, h);
    using Clock = std::chrono::steady_clock;
    std::chrono::nanoseconds total{};
    for (auto _ : state) {
        const auto start = Clock::now();
        screen.list.Collect(screen.app, {static_cast<float>(w), static_cast<float>(h)});
        screen.renderer->Draw(screen.list, {0, 0, w, h}, w, h);
        const auto present = Clock::now();
        SDL_RenderPresent(screen.sdl);
        screen.renderer->Times().present += Clock::now() - present;
        total += Clock::now() - start;
    }
    const auto& times = screen.renderer->Times();
    const double all = static_cast<double>(total.count());
    state.counters["images_share"] = static_cast<double>(times.images.count()) / all;
    state.counters["texts_share"] = static_cast<double>(times.texts.count()) / all;
    state.counters["present_share"] = static_cast<double>(times.present.count()) / all;
    state.counters["items"] = static_cast<double>(screen.list.Items().size());
    state.counters["text_renders"] = static_cast<double>(screen.texts->Renders());
}
// A frame as the running game makes it: every ring turns a little (a cycle of two seconds at 60
// frames a second), nothing else changes, and only what changed is drawn again over the last
// frame, as the host does with the software renderer.
void BM_DrawBusiestScreenRingsTurning(benchmark::State& state) {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 1);
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    BusyScreen screen(w, h);
    screen.list.Collect(screen.app, {static_cast<float>(w), static_cast<float>(h)});
    screen.renderer->DrawChanges(screen.list, {0, 0, w, h}, w, h);
    float turn = 0.0f;
    const auto frame = [&] {
        turn += 3.0f;
        for (std::size_t i = 0; i < screen.rings.size(); ++i)
            screen.rings[i]->GetMaterial().SetFloat("_Arc2", std::fmod(turn + 360.0f * static_cast<float>(i) / 22.0f, 360.0f));
        screen.list.Collect(screen.app, {static_cast<float>(w), static_cast<float>(h)});
        screen.renderer->DrawChanges(screen.list, {0, 0, w, h}, w, h);
        SDL_RenderPresent(screen.sdl);
    };
    // One full turn first: a game that has run a while has every step of the ring made.
    for (int i = 0; i < 120; ++i) frame();
    for (auto _ : state) frame();
    // DESKTOP_BENCH_PICTURES=folder keeps the last frame drawn in parts and the same frame drawn
    // whole, to look at side by side.
    if (const char* folder = std::getenv("DESKTOP_BENCH_PICTURES")) {
        Game::Desktop::Picture picture;
        std::string error;
        if (picture.Read(*screen.sdl)) picture.Save(fmt::format("{}/rings_changes_{}.png", folder, w), error);
        screen.renderer->Draw(screen.list, {0, 0, w, h}, w, h);
        if (picture.Read(*screen.sdl)) picture.Save(fmt::format("{}/rings_whole_{}.png", folder, w), error);
    }
}
BENCHMARK(BM_DrawBusiestScreenRingsTurning)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK(BM_DrawBusiestScreen)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
