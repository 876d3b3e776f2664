#include "hosts/desktop/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "hosts/desktop/frame_drawer.h"
#include "hosts/desktop/picture.h"
#include "support/content_dir.h"
#include "support/fake_services.h"

namespace Game::Desktop {
namespace {

using engine::RectTransform;

constexpr int W = 540;
constexpr int H = 960;
// Alpha, red, green and blue, one byte each. The fixture passes the same 0x20, 0x40 and 0x60 to
// SetBackground as fractions of 255, so the two must change together.
constexpr std::uint32_t Background = 0xFF204060;

// The real drawing code on SDL's software renderer over a plain surface (no window needed),
// with art written for the test: a white square and the production ring.
class RendererTest : public ::testing::Test {
protected:
    // Runs once for the whole suite. No video subsystem is started, because the software renderer
    // needs only a surface; the font library must be up before the fixture opens its fonts.
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(0), 0);
        ASSERT_EQ(TTF_Init(), 0);
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        SDL_Quit();
    }

    RendererTest() {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "white.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#ffffff"/></svg>)";
        std::ofstream(folder / "production_ring.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#00ff00"/></svg>)";
        std::ofstream(folder / "broken.svg") << "not a picture";
        // A panel as the game's are: rounded, with a soft half-transparent outline.
        std::ofstream(folder / "panel.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect x="3" y="3" width="94" height="94" rx="24" fill="#ffffff" stroke="#000000" stroke-opacity="0.5" stroke-width="4"/><rect x="30" y="30" width="40" height="40" fill="#c08040"/></svg>)";
        surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        sprites.emplace(*sdl, ArtLoader(folder.string()), fakes.log);
        fonts.emplace("/usr/share/fonts/truetype/dejavu");
        texts.emplace(*sdl, *fonts);
        renderer.emplace(*sdl, *sprites, *texts);
        renderer->SetBackground({0x20 / 255.0f, 0x40 / 255.0f, 0x60 / 255.0f, 1.0f});
        canvas = &app.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>(engine::Vector2{W, H});
        canvas->AddComponent<RectTransform>(RectTransform::Stretch());
    }
    ~RendererTest() override {
        renderer.reset();
        texts.reset();
        fonts.reset();
        sprites.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        if (window != nullptr) {
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        std::filesystem::remove_all(folder);
    }

    // From here on the drawing goes to a software renderer on a window (SDL's dummy video
    // driver), whose pixels the renderer blends tinted panels into itself.
    void DrawIntoAWindow() {
        renderer.reset();
        texts.reset();
        sprites.reset();
        SDL_DestroyRenderer(sdl);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        window = SDL_CreateWindow("renderer", 0, 0, W, H, 0);
        ASSERT_NE(window, nullptr);
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(sdl, nullptr);
        sprites.emplace(*sdl, ArtLoader(folder.string()), fakes.log);
        texts.emplace(*sdl, *fonts);
        renderer.emplace(*sdl, *sprites, *texts);
        renderer->SetBackground({0x20 / 255.0f, 0x40 / 255.0f, 0x60 / 255.0f, 1.0f});
    }

    // An image over the canvas rectangle from (x, y) (layout units, lower left) of w x h.
    engine::Image& AddImage(const std::string& sprite, float x, float y, float w, float h) {
        auto& object = canvas->CreateChild(sprite);
        object.AddComponent<RectTransform>(RectTransform::Layout{{0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}});
        return *object.AddComponent<engine::Image>(sprite);
    }

    // Draws one frame into a 540 x 960 area and reads it back; pixel (x, y) with y up.
    std::uint32_t Pixel(int x, int y) const { return picture.At(x, H - 1 - y) | 0xFF000000u; }
    void DrawFrame(PixelRect area = {0, 0, W, H}) {
        list.Collect(app, {static_cast<float>(area.w), static_cast<float>(area.h)});
        renderer->Draw(list, area, W, H);
        ASSERT_TRUE(ReadPicture(*sdl, picture));
    }

    // One folder per test process: ctest runs these tests side by side, and one removing a
    // shared folder pulled the art from under another.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("chainworks_renderer_art_" + std::to_string(::getpid()));
    Testing::FakeServices fakes;
    Platform::Services services = fakes.Services();
    engine::Application app{services};
    engine::GameObject* canvas = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::optional<SpriteCache> sprites;
    std::optional<Fonts> fonts;
    std::optional<TextCache> texts;
    std::optional<Renderer> renderer;
    DrawList list;
    Picture picture;
};

TEST_F(RendererTest, TintsAndFillsImagesByTheirFillMethod) {
    // 1080 x 1920 layout units on a 540 x 960 area: half a pixel a unit.
    AddImage("white", 0, 0, 400, 400).SetColor({1, 0, 0, 1});
    // In pixels the bar covers x 0 to 500 and y 500 to 550. Half filled, it ends at x = 250, so
    // the probes at 100 and 400 fall on either side.
    auto& bar = AddImage("white", 0, 1000, 1000, 100);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillAmount(0.5f);
    // The pie covers x 250 to 450 and y 0 to 200 in pixels, with its centre at (350, 100). Origin
    // 2 starts the sweep at the top, so a quarter clockwise fills x 350 to 450 and y 100 to 200.
    auto& pie = AddImage("white", 500, 0, 400, 400);
    pie.SetFillMethod(engine::FillMethod::Radial360, 2, true);
    pie.SetFillAmount(0.25f);
    DrawFrame();
    EXPECT_EQ(Pixel(100, 100), 0xFFFF0000u) << "tinted red";
    EXPECT_EQ(Pixel(100, 525), 0xFFFFFFFFu) << "the bar's filled left half";
    EXPECT_EQ(Pixel(400, 525), Background) << "the bar's empty right half";
    EXPECT_EQ(Pixel(250 + 150, 100 + 50), 0xFFFFFFFFu) << "a quarter turn from the top, clockwise: the upper right";
    EXPECT_EQ(Pixel(250 + 50, 100 + 150), Background) << "upper left still empty";
    EXPECT_EQ(Pixel(250 + 50, 100 + 50), Background) << "lower left still empty";
}

TEST_F(RendererTest, TheProductionRingShowsTheDegreesNoLongerOpen) {
    auto& ring = AddImage("production_ring", 0, 0, 400, 400);
    // The parameter holds the degrees still open, so the part drawn is the rest: 360 - 270 = 90.
    // The ring is 200 pixels wide with its centre at (100, 100), and the three probes lie in
    // different quarters.
    ring.GetMaterial().SetFloat(Renderer::RingArcParameter, 270.0f);
    DrawFrame();
    EXPECT_EQ(Pixel(150, 150), 0xFF00FF00u) << "90 degrees closed: the upper right quarter";
    EXPECT_EQ(Pixel(50, 150), Background);
    EXPECT_EQ(Pixel(150, 50), Background);
    ring.GetMaterial().SetFloat(Renderer::RingArcParameter, 0.0f);
    DrawFrame();
    EXPECT_EQ(Pixel(50, 50), 0xFF00FF00u) << "nothing open: the whole ring";
}

// Redrawing only what changed leaves the same picture as drawing everything, and leaves the
// pixels of unchanged parts alone.
TEST_F(RendererTest, DrawingOnlyTheChangesGivesTheSamePictureAsDrawingAll) {
    AddImage("white", 0, 0, 1080, 1920).SetColor({0.2f, 0.5f, 0.3f, 1.0f});
    auto& moving = AddImage("white", 100, 100, 200, 200);
    moving.SetColor({1, 0, 0, 0.5f});
    auto& ring = AddImage("production_ring", 500, 100, 300, 300);
    ring.GetMaterial().SetFloat(Renderer::RingArcParameter, 300.0f);
    auto& going = AddImage("white", 100, 800, 300, 100);
    auto& object = canvas->CreateChild("Label");
    object.AddComponent<RectTransform>(RectTransform::Layout{{0, 0}, {0, 0}, {0, 0}, {0, 1200}, {1080, 200}});
    auto* label = object.AddComponent<engine::Text>("1,234 coins");
    label->SetStyle({80.0f, engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle, false, false, 18.0f, false});
    list.Collect(app, {W, H});
    EXPECT_TRUE(renderer->DrawChanges(list, {0, 0, W, H}, W, H)) << "the first frame draws everything";
    list.Collect(app, {W, H});
    EXPECT_FALSE(renderer->DrawChanges(list, {0, 0, W, H}, W, H)) << "nothing changed, nothing drawn";

    SDL_RenderFlush(sdl);
    // A mark far from every change: a full redraw would paint over it.
    constexpr int MarkX = 500;
    constexpr int MarkY = 30;
    static_cast<std::uint32_t*>(surface->pixels)[MarkY * (surface->pitch / 4) + MarkX] = 0xFFFF00FFu;
    moving.GameObject().GetComponent<RectTransform>()->SetAnchoredPosition({160, 140});
    ring.GetMaterial().SetFloat(Renderer::RingArcParameter, 90.0f);
    going.GameObject().SetActive(false);
    AddImage("white", 700, 800, 200, 200).SetColor({0, 0, 1, 1});
    label->SetText("99 coins");
    list.Collect(app, {W, H});
    EXPECT_TRUE(renderer->DrawChanges(list, {0, 0, W, H}, W, H));
    ASSERT_TRUE(ReadPicture(*sdl, picture));
    const Picture changed = picture;
    EXPECT_EQ(changed.At(MarkX, MarkY), 0xFFFF00FFu) << "the unchanged part was not drawn again";

    DrawFrame();
    int differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!(x == MarkX && y == MarkY) && changed.At(x, y) != picture.At(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "redrawing the changes matches drawing everything";
}

// A window's opaque panel over the map: the shade behind it is filled only around it, what it
// hides entirely is not drawn, and changes under it draw nothing, with the same picture as a
// full redraw.
TEST_F(RendererTest, AnOpaquePanelHidesWhatIsUnderItAndItsChanges) {
    AddImage("white", 0, 0, 1080, 1920).SetColor({0.2f, 0.5f, 0.3f, 1.0f});
    auto& ring = AddImage("production_ring", 400, 800, 200, 200);
    ring.GetMaterial().SetFloat(Renderer::RingArcParameter, 300.0f);
    AddImage("white", 0, 0, 1080, 1920).SetColor({0, 0, 0, 0.5f});
    AddImage("white", 200, 600, 600, 600).SetColor({0.9f, 0.8f, 0.6f, 1.0f});
    list.Collect(app, {W, H});
    EXPECT_TRUE(renderer->DrawChanges(list, {0, 0, W, H}, W, H));
    SDL_RenderFlush(sdl);
    // A mark inside the panel: a ring drawn again under it would come with the panel over it.
    constexpr int MarkX = 250;
    constexpr int MarkY = 450;
    static_cast<std::uint32_t*>(surface->pixels)[MarkY * (surface->pitch / 4) + MarkX] = 0xFFFF00FFu;
    ring.GetMaterial().SetFloat(Renderer::RingArcParameter, 90.0f);
    list.Collect(app, {W, H});
    EXPECT_FALSE(renderer->DrawChanges(list, {0, 0, W, H}, W, H)) << "the ring under the panel damages nothing";
    ASSERT_TRUE(ReadPicture(*sdl, picture));
    EXPECT_EQ(picture.At(MarkX, MarkY), 0xFFFF00FFu);

    // Drawn whole: the panel's colour inside, the shaded background around it.
    DrawFrame();
    EXPECT_EQ(Pixel(250, 450), 0xFFE6CC99u);
    const std::uint32_t shaded = Pixel(50, 50);
    EXPECT_NE(shaded, 0xFF33804Du) << "the background is shaded";
    // Right beside the panel on every side, the shade is as far from it.
    for (const auto& [x, y] : {std::pair{98, 450}, std::pair{401, 450}, std::pair{250, 298}, std::pair{250, 601}})
        EXPECT_EQ(Pixel(x, y), shaded) << x << "," << y;
}

// The frame a host draws after each step: nothing when nothing on the screen changed, also
// when what changed lies under an opaque panel; over an output that keeps its pixels only the
// change, over one that loses them the whole frame; everything when the picture was lost.
TEST_F(RendererTest, AHostDrawsAFrameOnlyWhenTheScreenChanges) {
    for (const auto output : {Renderer::Output::KeepsPixels, Renderer::Output::LosesPixels}) {
        SCOPED_TRACE(output == Renderer::Output::KeepsPixels ? "keeps pixels" : "loses pixels");
        // A screen of its own for each output; the one before is put away.
        canvas->SetActive(false);
        canvas = &app.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>(engine::Vector2{W, H});
        canvas->AddComponent<RectTransform>(RectTransform::Stretch());
        AddImage("white", 0, 0, 1080, 1920).SetColor({0.2f, 0.5f, 0.3f, 1.0f});
        auto& hidden = AddImage("production_ring", 400, 800, 200, 200);
        hidden.GetMaterial().SetFloat(Renderer::RingArcParameter, 300.0f);
        AddImage("white", 200, 600, 600, 600).SetColor({0.9f, 0.8f, 0.6f, 1.0f});
        auto& shown = AddImage("production_ring", 0, 0, 200, 200);
        shown.GetMaterial().SetFloat(Renderer::RingArcParameter, 300.0f);
        renderer->Invalidate();
        FrameDrawer drawer(*renderer, output);
        const auto draw = [&](bool force = false) {
            const bool drawn = drawer.Draw(app, {0, 0, W, H}, W, H, force);
            SDL_RenderFlush(sdl);
            return drawn;
        };
        // A mark far from the change below: a frame drawn whole paints over it.
        const auto mark = [&] { static_cast<std::uint32_t*>(surface->pixels)[30 * (surface->pitch / 4) + 500] = 0xFFFF00FFu; };
        const auto marked = [&] {
            EXPECT_TRUE(ReadPicture(*sdl, picture));
            return picture.At(500, 30) == 0xFFFF00FFu;
        };

        EXPECT_TRUE(draw()) << "the first frame";
        EXPECT_FALSE(draw()) << "nothing changed";
        mark();
        hidden.GetMaterial().SetFloat(Renderer::RingArcParameter, 90.0f);
        EXPECT_FALSE(draw()) << "a ring turning under the panel changes nothing on the screen";
        shown.GetMaterial().SetFloat(Renderer::RingArcParameter, 90.0f);
        EXPECT_TRUE(draw()) << "a ring turning in sight";
        EXPECT_EQ(marked(), output == Renderer::Output::KeepsPixels) << "only the change is drawn over kept pixels";
        mark();
        EXPECT_TRUE(draw(true)) << "a lost picture is drawn again";
        EXPECT_FALSE(marked());
        EXPECT_EQ(drawer.Drawn(), 3);
    }
}

// The largest difference of a colour channel between two pictures of the same size.
int LargestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            largest = std::max(largest, std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                                                 static_cast<int>((b.pixels[i] >> shift) & 0xFF)));
    return largest;
}

// A panel is drawn in its parts the first time it shows, then from the panel put together once
// (a tinted one with its opaque parts from a copy with the tint in, or, into a window's pixels,
// blended there from a premultiplied copy): a tinted panel keeps its pixels exactly, soft edges
// and all. An untinted one is blended by SDL's plain blend, which rounds a step differently from
// one copy to the next at its outline, as it always did.
TEST_F(RendererTest, APanelFromTheCacheHasThePixelsOfItsParts) {
    // Under the panel, colours for its soft edges to blend with.
    AddImage("white", 0, 0, 1080, 1920).SetColor({0.2f, 0.5f, 0.3f, 1.0f});
    AddImage("white", 100, 500, 500, 500).SetColor({0.9f, 0.1f, 0.6f, 1.0f});
    auto& panel = AddImage("panel", 200, 600, 600, 600);
    panel.SetBorder({30, 30, 30, 30});
    const struct {
        engine::Color tint;
        int largestDifference;
    } cases[] = {
        {{0.85f, 0.6f, 0.35f, 1.0f}, 0},
        {{0.5f, 0.7f, 1.0f, 0.6f}, 0},
        {{0x7A / 255.0f, 0x52 / 255.0f, 0x3C / 255.0f, 0.96f}, 0},
        {{1.0f, 1.0f, 1.0f, 0.96f}, 0},
        {engine::Color::White(), 2},
    };
    for (const bool intoAWindow : {false, true}) {
        SCOPED_TRACE(intoAWindow ? "into a window" : "into a plain surface");
        if (intoAWindow) DrawIntoAWindow();
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.tint.r << " " << c.tint.g << " " << c.tint.b << " " << c.tint.a);
            panel.SetColor(c.tint);
            // A new renderer: nothing of the panel is made yet.
            renderer.emplace(*sdl, *sprites, *texts);
            renderer->SetBackground({0x20 / 255.0f, 0x40 / 255.0f, 0x60 / 255.0f, 1.0f});
            DrawFrame();
            const Picture inParts = picture;
            for (int i = 0; i < 3; ++i) DrawFrame();
            EXPECT_LE(LargestDifference(inParts, picture), c.largestDifference);
            EXPECT_NE(Pixel(101, 450), Pixel(150, 450)) << "the panel's outline is drawn";
        }
    }
}

// Whatever lies under a panel's opaque parts changes nothing on the screen, close to its edges
// too (inside its borders), and the shade behind it is filled only around them.
TEST_F(RendererTest, WhatLiesUnderAPanelUpToItsOutlineIsHidden) {
    AddImage("white", 0, 0, 1080, 1920).SetColor({0.2f, 0.5f, 0.3f, 1.0f});
    // Between the panel's outline and the inner edge of its border.
    auto& ring = AddImage("production_ring", 214, 880, 16, 16);
    ring.GetMaterial().SetFloat(Renderer::RingArcParameter, 300.0f);
    AddImage("white", 0, 0, 1080, 1920).SetColor({0, 0, 0, 0.5f});
    AddImage("panel", 200, 600, 600, 600).SetBorder({30, 30, 30, 30});
    // Twice, so the panel is put together (as a window's is while it opens).
    DrawFrame();
    DrawFrame();
    list.Collect(app, {W, H});
    ASSERT_FALSE(renderer->DrawChanges(list, {0, 0, W, H}, W, H));
    SDL_RenderFlush(sdl);
    ring.GetMaterial().SetFloat(Renderer::RingArcParameter, 90.0f);
    list.Collect(app, {W, H});
    EXPECT_FALSE(renderer->DrawChanges(list, {0, 0, W, H}, W, H)) << "the ring under the panel's border damages nothing";
    ASSERT_TRUE(ReadPicture(*sdl, picture));
    const Picture parts = picture;
    DrawFrame();
    EXPECT_EQ(LargestDifference(parts, picture), 0) << "the same picture as drawing everything";
    EXPECT_NE(Pixel(50, 50), 0xFF33804Du) << "the background is shaded";
}

// A picture is first drawn scaled from a size step, then from a texture made at its exact size.
// A change over part of it redraws all of it, so the screen never keeps half of each (nor a
// scaled picture sampled differently at the edge of the part redrawn).
TEST_F(RendererTest, APictureMadeAnewWhileDrawnInPartIsRedrawnWhole) {
    AddImage("white", 0, 0, 1080, 1920).SetColor({0.2f, 0.5f, 0.3f, 1.0f});
    AddImage("panel", 202, 402, 306, 306);
    auto& marker = AddImage("white", 180, 380, 40, 40);
    marker.SetColor({1, 0, 0, 1});
    list.Collect(app, {W, H});
    renderer->DrawChanges(list, {0, 0, W, H}, W, H);
    // The marker moves over the picture's corner: only the corner is redrawn.
    for (const float x : {184.0f, 188.0f, 192.0f, 196.0f}) {
        marker.GameObject().GetComponent<RectTransform>()->SetAnchoredPosition({x, 380.0f});
        list.Collect(app, {W, H});
        renderer->DrawChanges(list, {0, 0, W, H}, W, H);
    }
    // A frame with nothing new, then the same frame drawn whole.
    list.Collect(app, {W, H});
    renderer->DrawChanges(list, {0, 0, W, H}, W, H);
    ASSERT_TRUE(ReadPicture(*sdl, picture));
    const Picture parts = picture;
    DrawFrame();
    EXPECT_EQ(LargestDifference(parts, picture), 0);
}

TEST_F(RendererTest, AMissingOrBrokenSpriteIsAPlaceholderLoggedOnce) {
    AddImage("no_such_art", 0, 0, 200, 200);
    AddImage("broken", 400, 0, 200, 200);
    DrawFrame();
    // The second frame shows that a failed sprite is remembered: two bad sprites over two frames
    // give two log lines, not four.
    DrawFrame();
    EXPECT_EQ(Pixel(10, 50), 0xFFFF00FFu);
    EXPECT_EQ(Pixel(210, 50), 0xFFFF00FFu);
    ASSERT_EQ(fakes.log.Lines.size(), 2u);
    EXPECT_TRUE(fakes.log.Contains("no_such_art.svg is missing"));
    EXPECT_TRUE(fakes.log.Contains("broken.svg is not a readable picture"));
}

TEST_F(RendererTest, NothingIsDrawnOutsideTheLetterbox) {
    AddImage("white", 0, 0, 1080, 1920);
    // The area covers x 100 to 440 and the top 604 rows. Pixel counts y upwards, so y = 100 is row
    // 859, below the area, and y = H - 300 is row 299, inside it.
    DrawFrame({100, 0, 340, 604});
    EXPECT_EQ(Pixel(50, 500), Background) << "left bar";
    EXPECT_EQ(Pixel(500, 500), Background) << "right bar";
    EXPECT_EQ(Pixel(270, H - 300), 0xFFFFFFFFu) << "inside";
    EXPECT_EQ(Pixel(270, 100), Background) << "below the area";
}

TEST_F(RendererTest, TextIsDrawnInItsRectangleAndLaidOutOnlyWhenItChanges) {
    auto& object = canvas->CreateChild("Label");
    object.AddComponent<RectTransform>(RectTransform::Layout{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1080, 200}});
    auto* label = object.AddComponent<engine::Text>("1,234 <color=#FF0000>coins</color>");
    label->SetStyle({80.0f, engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle, false, false, 18.0f, true});
    DrawFrame();
    int white = 0;
    int red = 0;
    // The label is 200 units tall, which is the lowest 100 rows of pixels. Only pure white and
    // pure red count, so the blended edges of the letters are left out.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < W; ++x) {
            white += Pixel(x, y) == 0xFFFFFFFFu;
            red += Pixel(x, y) == 0xFFFF0000u;
        }
    EXPECT_GT(white, 50) << "the digits in the label's white";
    EXPECT_GT(red, 50) << "the coloured run";
    DrawFrame();
    DrawFrame();
    // Three frames have been drawn by now, with one layout between them.
    EXPECT_EQ(texts->Renders(), 1u) << "an unchanged text keeps its texture";
    label->SetText("2,000 coins");
    DrawFrame();
    EXPECT_EQ(texts->Renders(), 2u);
}

// Every sprite the game names is drawn by the loader the game uses; a missing or unreadable
// file fails here. While the art is being made this lists what is still missing.
TEST(Art, EverySpriteInTheListLoads) {
    ASSERT_EQ(SDL_Init(0), 0);
    const std::string content = Testing::ContentDir();
    std::ifstream file(content + "/Scenes/Sprites.json");
    ASSERT_TRUE(file) << "no sprite list";
    std::stringstream text;
    text << file.rdbuf();
    const std::string json = text.str();
    // The list's names, read plainly so the test needs no more than the loader.
    std::vector<std::string> names;
    // Finds each "Name" key, then the colon, then the quotes around the value. For "Name":
    // "coins", open is the quote before the c, and the length is the distance between the quotes
    // less one, 5. A name containing an escaped quote would be cut short.
    for (std::size_t at = json.find("\"Name\""); at != std::string::npos; at = json.find("\"Name\"", at + 1)) {
        const auto open = json.find('"', json.find(':', at) + 1);
        names.push_back(json.substr(open + 1, json.find('"', open + 1) - open - 1));
    }
    // Without a lower limit, an empty or misread list would pass, as zero of zero sprites would
    // load.
    ASSERT_GT(names.size(), 90u);
    const ArtLoader loader(content + "/Art");
    int loaded = 0;
    std::string failures;
    for (const auto& name : names) {
        std::string error;
        SDL_Surface* surface = loader.Load(name, 64, 64, error);
        if (surface != nullptr && surface->w > 0) ++loaded;
        else failures += "\n  " + error;
        // Each loaded surface belongs to the caller and is freed here, also when its width is zero
        // and it counts as a failure.
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
    SDL_Quit();
    // Failures are gathered first and reported together, so one run names all the sprites that did
    // not load.
    EXPECT_EQ(loaded, static_cast<int>(names.size())) << loaded << " of " << names.size() << " sprites load:" << failures;
}

}  // namespace
}  // namespace Game::Desktop
