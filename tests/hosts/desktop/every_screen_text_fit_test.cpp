// Opens every screen and window of the game in a 540 x 960 window, in each shipped language,
// and lays every shown text out as the desktop draws it (the real fonts and their metrics):
// none may come out smaller than 11 pixels, none may spill out of its box, none inside a window
// may reach under the window's frame, none is covered by a picture beside it, the titles of a
// list's rows share one size, and two texts side by side in one row (a heading and its value)
// keep a gap between their letters.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game_info.h"
#include "core/state_tutorial.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "hosts/shared/draw_list.h"
#include "hosts/desktop/fonts.h"
#include "hosts/shared/text_layout.h"
#include "localization/language.h"
#include "scenes/every_window.h"
#include "scenes/screens_world.h"
#include "support/content_dir.h"
#include "support/number_notation_guard.h"

namespace Game::Desktop {
namespace {

using Hosts::DrawItem;
using Hosts::DrawList;
using Hosts::LayoutText;
using Hosts::MeasureText;
using Hosts::TextBlock;

using QuelLibrary::LocalizationSpace::LanguageEnglish;
using QuelLibrary::LocalizationSpace::LanguageRussian;

constexpr float Width = 540.0f;
constexpr float Height = 960.0f;
constexpr int SmallestPixels = 11;
// Closer than about a space of the larger text and a heading and its value read as one word.
constexpr float SmallestGapEms = 0.3f;
// A window's body reaches a few pixels under the dark line of its frame: letters there are cut.
constexpr float FrameUnderBodyPixels = 8.0f;

// Where a laid-out text's letters are, in screen pixels across: its box narrowed to the block's
// width by the alignment.
struct Ink {
    const engine::GameObject* parent;
    std::string name;
    int pixelSize;
    float left, right, bottom, top;
};

Ink InkOf(const DrawItem& item, const engine::Text& text, const TextBlock& block, std::string name) {
    const float spare = item.rect.width - static_cast<float>(block.width);
    float left = item.rect.x;
    if (text.Style().horizontal == engine::HorizontalAlignment::Center) left += spare / 2;
    if (text.Style().horizontal == engine::HorizontalAlignment::Right) left += spare;
    return {text.GameObject().Parent(), std::move(name), block.pixelSize, left, left + static_cast<float>(block.width), item.rect.y,
            item.rect.y + item.rect.height};
}

// The body of the window a text is in, or null for a text outside every window.
const engine::RectTransform* WindowBodyOf(const engine::GameObject& object) {
    for (const engine::GameObject* node = object.Parent(); node != nullptr; node = node->Parent())
        if (node->Name() == "Body" && node->Parent() != nullptr && node->Parent()->Name() == "MainPanel")
            return node->GetComponent<engine::RectTransform>();
    return nullptr;
}

std::string PathOf(const engine::GameObject& object) {
    return object.Parent() == nullptr ? object.Name() : PathOf(*object.Parent()) + "/" + object.Name();
}

class EveryScreenTextFitTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }

    void SetUp() override {
        const auto folder = Fonts::FindFolder(Testing::ContentDir());
        ASSERT_TRUE(folder.has_value()) << "the DejaVu fonts are missing";
        fonts.emplace(*folder);
        world.fake.preferences.SetInt("Language", GetParam());
        world.Load();
        Testing::StartAGameUnderWay(world);
    }

    void ExpectEveryTextFits(const std::string& where) {
        std::optional<int> boosterCaption;
        std::map<const engine::GameObject*, int> rowTitleSizes;
        std::vector<Ink> inks;
        std::vector<std::pair<std::size_t, Ink>> inksDrawnAt;
        DrawList list;
        list.Collect(*world.app, {Width, Height});
        for (const DrawItem& item : list.Items()) {
            if (item.kind != DrawItem::Kind::Text) continue;
            const auto& text = *static_cast<const engine::Text*>(item.graphic);
            if (text.PlainText().empty()) continue;
            // A row scrolled out of its list's viewport is not shown.
            if (item.clip && (item.rect.y + item.rect.height <= item.clip->y ||
                              item.rect.y >= item.clip->y + item.clip->height))
                continue;
            const bool bold = text.Style().bold;
            const MeasureText measure = [&](const std::string& piece, int size) {
                int w = 0;
                if (TTF_Font* font = fonts->Get(size, bold); font != nullptr && !piece.empty())
                    TTF_SizeUTF8(font, piece.c_str(), &w, nullptr);
                return w;
            };
            const auto lineHeight = [&](int size) {
                TTF_Font* font = fonts->Get(size, bold);
                return font != nullptr ? TTF_FontLineSkip(font) : size;
            };
            const int boxW = static_cast<int>(std::lround(item.rect.width));
            const int boxH = static_cast<int>(std::lround(item.rect.height));
            const TextBlock block =
                LayoutText(text.Runs(), engine::Color::White(), text.Style(), item.scale, boxW, boxH, measure, lineHeight);
            const std::string name = where + ": " + PathOf(text.GameObject()) + " \"" + text.PlainText() + "\"";
            EXPECT_GE(block.pixelSize, SmallestPixels) << name << " is drawn at " << block.pixelSize << " px";
            EXPECT_LE(block.width, boxW + 1) << name << " is " << block.width << " px wide in a box of " << boxW;
            // A line's height includes the font's spacing below the glyphs; a quarter of a
            // line over the box is that spacing, not the letters.
            const int allowance = block.lines.empty() ? 0 : block.height / static_cast<int>(block.lines.size()) / 4;
            EXPECT_LE(block.height, boxH + allowance)
                << name << " is " << block.height << " px tall in a box of " << boxH;
            const engine::GameObject* card = text.GameObject().Parent();
            // The rows of one list read as one list: their titles share one size.
            if (text.GameObject().Name() == "Name" && card != nullptr && card->Parent() != nullptr) {
                const auto [first, added] = rowTitleSizes.emplace(card->Parent(), block.pixelSize);
                if (!added) {
                    EXPECT_EQ(block.pixelSize, first->second)
                        << name << " is drawn at another size than the titles of the rows beside it";
                }
            }
            // The booster cards' captions read as one row: one size for all of them.
            if (text.GameObject().Name() == "Multiplier" && card != nullptr && card->Name().rfind("BoosterCard.", 0) == 0) {
                if (!boosterCaption) boosterCaption = block.pixelSize;
                EXPECT_EQ(block.pixelSize, *boosterCaption) << name << " is drawn at another size than its neighbours";
            }
            inks.push_back(InkOf(item, text, block, name));
            inksDrawnAt.emplace_back(static_cast<std::size_t>(&item - list.Items().data()), inks.back());
            if (const engine::RectTransform* body = WindowBodyOf(text.GameObject())) {
                const engine::Rect inside = body->ScreenRect();
                const Ink& ink = inks.back();
                EXPECT_GE(ink.left, inside.x + FrameUnderBodyPixels) << name << " reaches under the window's frame";
                EXPECT_LE(ink.right, inside.x + inside.width - FrameUnderBodyPixels)
                    << name << " reaches under the window's frame";
            }
        }
        // A button's face in a window stays clear of the frame's line, as its letters do.
        for (const DrawItem& item : list.Items()) {
            if (item.kind != DrawItem::Kind::Image) continue;
            const engine::GameObject& object = item.graphic->GameObject();
            if (object.GetComponent<engine::Button>() == nullptr) continue;
            const engine::RectTransform* body = WindowBodyOf(object);
            if (body == nullptr) continue;
            const engine::Rect inside = body->ScreenRect();
            EXPECT_GE(item.rect.x, inside.x + FrameUnderBodyPixels)
                << where << ": the button " << PathOf(object) << " reaches under the window's frame";
            EXPECT_LE(item.rect.x + item.rect.width, inside.x + inside.width - FrameUnderBodyPixels)
                << where << ": the button " << PathOf(object) << " reaches under the window's frame";
        }
        // A picture beside a text (a leaf of the same parent, drawn after it) leaves its
        // letters readable: a mark laid over a caption hides part of it.
        for (std::size_t later = 0; later < list.Items().size(); ++later) {
            const DrawItem& item = list.Items()[later];
            if (item.kind != DrawItem::Kind::Image || item.graphic->GameObject().ChildCount() != 0) continue;
            for (const auto& [drawnAt, ink] : inksDrawnAt) {
                if (drawnAt >= later || item.graphic->GameObject().Parent() != ink.parent) continue;
                const float across = std::min(ink.right, item.rect.x + item.rect.width) - std::max(ink.left, item.rect.x);
                const float down = std::min(ink.top, item.rect.y + item.rect.height) - std::max(ink.bottom, item.rect.y);
                EXPECT_FALSE(across > 2.0f && down > 2.0f)
                    << ink.name << " is covered by the picture " << PathOf(item.graphic->GameObject());
            }
        }
        // Texts of one parent whose boxes share a row.
        for (std::size_t a = 0; a < inks.size(); ++a)
            for (std::size_t b = a + 1; b < inks.size(); ++b) {
                const Ink& one = inks[a];
                const Ink& other = inks[b];
                if (one.parent != other.parent) continue;
                const float shared = std::min(one.top, other.top) - std::max(one.bottom, other.bottom);
                if (shared <= 0.5f * std::min(one.top - one.bottom, other.top - other.bottom)) continue;
                const float gap = std::max(one.left, other.left) - std::min(one.right, other.right);
                EXPECT_GE(gap, SmallestGapEms * static_cast<float>(std::max(one.pixelSize, other.pixelSize)))
                    << one.name << " and " << other.name << " are " << gap
                                                  << " px apart in one row";
            }
    }

    Testing::NumberNotationGuard guard;
    Testing::ScreensWorld world{engine::Screen{Width, Height, {0.0f, 0.0f, Width, Height}}};
    std::optional<Fonts> fonts;
};

TEST_P(EveryScreenTextFitTest, EveryShownTextIsReadableAndStaysInItsBox) {
    ExpectEveryTextFits("the map");
    Testing::ForEachOpenWindow(world, [this](const std::string& window) { ExpectEveryTextFits(window); });
}

// The windows a player opens through the HUD, and those a start brings, after a return two
// hours later (the offline earnings window has its texts only when a start offers it).
TEST_P(EveryScreenTextFitTest, TheWindowsOfAReturnFit) {
    world.Scene().Info().StateTutorial().OnPassed();
    world.Scene().Info().SaveData();
    world.Restart(std::chrono::hours(3));
    engine::GameObject* offline = world.Find("OfflineEarningsWindow");
    for (const char* offer : {"SmallOfferWindow", "BigOfferWindow"})
        if (engine::GameObject* open = world.Find(offer); open != nullptr && open->ActiveInHierarchy())
            world.Tap(*world.Find("CloseButton", open));
    ASSERT_TRUE(offline != nullptr && offline->ActiveInHierarchy());
    ExpectEveryTextFits("OfflineEarningsWindow");
    world.CloseOpenWindows();

    world.Tap(*world.Find("DailyBonusButton"));
    engine::GameObject* daily = world.Find("DailyBonusWindow");
    ASSERT_TRUE(daily != nullptr && daily->ActiveInHierarchy());
    ExpectEveryTextFits("DailyBonusWindow");
    world.Tap(*world.Find("ClaimButton", daily));
    engine::GameObject* received = world.Find("ReceivedDailyBonusWindow");
    ASSERT_TRUE(received != nullptr && received->ActiveInHierarchy());
    ExpectEveryTextFits("ReceivedDailyBonusWindow");
    world.CloseOpenWindows();

    // The prestige window's second page, where the player chooses how to restart.
    world.Tap(*world.Find("PrestigeButton"));
    engine::GameObject* prestige = world.Find("PrestigeWindow");
    ASSERT_TRUE(prestige != nullptr && prestige->ActiveInHierarchy());
    world.Tap(*world.Find("PrestigeStartButton", prestige));
    engine::GameObject* choices = world.Find("PrestigeReceiveButton", prestige);
    ASSERT_TRUE(choices != nullptr && choices->ActiveInHierarchy());
    ExpectEveryTextFits("PrestigeWindow's choices");
    world.CloseOpenWindows();

    world.Tap(*world.Find("ShopButton"));
    engine::GameObject* shop = world.Find("ShopWindow");
    ASSERT_TRUE(shop != nullptr && shop->ActiveInHierarchy());
    for (int tab = 0; tab < 6; ++tab) {
        engine::GameObject* tabs = world.Find("Tabs", shop);
        ASSERT_NE(tabs, nullptr);
        if (static_cast<std::size_t>(tab) >= tabs->ChildCount()) break;
        world.Tap(tabs->Child(static_cast<std::size_t>(tab)));
        ExpectEveryTextFits("ShopWindow " + tabs->Child(static_cast<std::size_t>(tab)).Name());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenTextFitTest, testing::Values(LanguageEnglish, LanguageRussian),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == LanguageEnglish ? std::string("English") : std::string("Russian");
                         });

}  // namespace
}  // namespace Game::Desktop
