// One frame of a busy screen: 200 shown widgets (50 list rows of background, label, icon and
// progress bar, arranged by a vertical layout) with 50 running tweens, as the frame loop
// runs it; the same frame when the list has to be laid out again (a row shown or hidden);
// and the frame followed by the walk a renderer makes over the widget tree.
//
// Target: a frame under 1 % of a 60 fps frame (167 us), and no allocation per frame once the
// tweens run. A counting allocator reports allocations per frame (allocs_per_frame, must be 0).
// Read the time of each benchmark against the 16.7 ms of a 60 fps frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "platform/services.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

// The counting allocator pairs its own operator new with free. Once GCC inlines the delete
// into a caller it sees a new-expression's pointer reach free and warns, though the pair is
// this file's own and matches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::RectTransform;

struct DrawItem {
    engine::Rect rect;
    engine::Color color;
    const void* content;  // the sprite name or the text runs
};

// What a renderer does each frame: depth-first in sibling order over shown objects, group
// opacity multiplied down the tree, one draw item per graphic with its screen rectangle.
void Walk(const engine::GameObject& object, float alpha, std::vector<DrawItem>& out) {
    if (!object.ActiveSelf()) return;
    if (const auto* group = object.GetComponent<engine::CanvasGroup>()) alpha *= group->Alpha();
    if (const auto* graphic = object.GetComponent<engine::Graphic>()) {
        const auto* rect = static_cast<const RectTransform*>(object.GetComponent<engine::Transform>());
        engine::Color color = graphic->GetColor();
        color.a *= alpha;
        const void* content = nullptr;
        if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) content = &image->Sprite();
        if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) content = &text->Runs();
        out.push_back({rect->ScreenRect(), color, content});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), alpha, out);
}

struct Screen {
    Screen() {
        auto& canvas = app.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>(engine::Vector2{1080, 2340});
        canvas.AddComponent<RectTransform>(RectTransform::Stretch());
        auto& list = canvas.CreateChild("List");
        list.AddComponent<RectTransform>(RectTransform::Layout{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {1080, 0}});
        layout = list.AddComponent<engine::VerticalLayoutGroup>(engine::LayoutGroup::Settings{0, 0, 4, true});
        for (int row = 0; row < 50; ++row) {
            auto& entry = list.CreateChild("Row");
            entry.AddComponent<RectTransform>(RectTransform::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1080, 120}});
            entry.AddComponent<engine::Image>("row_background");  // widget 1
            auto* group = entry.AddComponent<engine::CanvasGroup>();
            auto& label = entry.CreateChild("Label");
            label.AddComponent<RectTransform>(RectTransform::Layout{{0, 0}, {0.6f, 1}, {0, 0.5f}, {20, 0}, {0, 0}});
            label.AddComponent<engine::Text>("Coal <color=#D2050B>-2</color> +5");  // widget 2
            auto& icon = entry.CreateChild("Buy");
            icon.AddComponent<RectTransform>(RectTransform::Layout{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {200, 90}});
            icon.AddComponent<engine::Image>("buy");  // widget 3
            icon.AddComponent<engine::Button>();
            auto& bar = entry.CreateChild("Bar");
            bar.AddComponent<RectTransform>(RectTransform::Layout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10}});
            auto* fill = bar.AddComponent<engine::Image>("bar");  // widget 4
            // 50 tweens that outlast the benchmark: half fill bars, half row fades.
            if (row % 2 == 0)
                engine::Tween::Fill(*fill, 0.0f, 1e9f);
            else
                engine::Tween::Fade(*group, 0.0f, 1e9f);
        }
        root = &canvas;
        draws.reserve(256);
        app.Frame(1.0f / 60.0f);  // the first frame starts the tweens
    }

    Game::Platform::Services services{};
    engine::Application app{services};
    engine::GameObject* root = nullptr;
    engine::LayoutGroup* layout = nullptr;
    std::vector<DrawItem> draws;
};

void Report(benchmark::State& state, long long allocated) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
}

void BM_Frame(benchmark::State& state) {
    Screen screen;
    const long long before = allocations.load();
    for (auto _ : state) screen.app.Frame(1.0f / 60.0f);
    Report(state, allocations.load() - before);
    if (engine::TweenRunner::Instance().ActiveCount() != 50) state.SkipWithError("the tweens stopped running");
}
BENCHMARK(BM_Frame);

void BM_FrameWithRelayout(benchmark::State& state) {
    Screen screen;
    const long long before = allocations.load();
    for (auto _ : state) {
        screen.app.Frame(1.0f / 60.0f);
        screen.layout->Arrange();
    }
    Report(state, allocations.load() - before);
}
BENCHMARK(BM_FrameWithRelayout);

void BM_FrameAndDrawWalk(benchmark::State& state) {
    Screen screen;
    const long long before = allocations.load();
    for (auto _ : state) {
        screen.app.Frame(1.0f / 60.0f);
        screen.draws.clear();
        Walk(*screen.root, 1.0f, screen.draws);
        benchmark::DoNotOptimize(screen.draws.data());
    }
    Report(state, allocations.load() - before);
    if (screen.draws.size() != 200) state.SkipWithError("expected 200 drawn widgets");
}
BENCHMARK(BM_FrameAndDrawWalk);

}  // namespace

BENCHMARK_MAIN();
