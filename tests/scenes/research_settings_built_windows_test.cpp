/*
 * Drives the research, built-resources, settings and language windows of a loaded game by tapping
 * named objects, then checks the game's values, the shown texts and which windows are open. The
 * fixture first brings the world to a state where the bar answers taps, and the tests that use it
 * start from there with their own coins, research points and factory levels. The parameterised
 * suite at the end needs no world: it hands small JSON texts to the content loaders and expects an
 * error naming the file and the field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/game_info.h"
#include "production/factory_resource.h"
#include "core/number_notation.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "localization/language.h"
#include "localization/live/localization.h"
#include "scenes/built_resources_builder.h"
#include "scenes/language_window_builder.h"
#include "scenes/research_window_builder.h"
#include "scenes/scene_content_error.h"
#include "scenes/screens_world.h"
#include "scenes/settings_window_builder.h"
#include "screens/resource_window/craft_resource_window.h"
#include "support/memory_assets.h"
#include "support/number_notation_guard.h"
#include "core/state_tutorial.h"

namespace Game {
namespace {

using QuelLibrary::LocalizationSpace::Localization;
using Testing::ScreensWorld;

// googletest builds a new fixture for each test, so the preparation in the constructor runs again
// before each body and no world is shared. Fatal ASSERT macros cannot be used in a constructor, so
// a missing object there shows up as the exception from Named or not at all.
class WindowsThroughTheScreensTest : public ::testing::Test {
protected:
    // A game past its tutorial (which locks the bar), saved and started again, with no start-up
    // offer open.
    WindowsThroughTheScreensTest() {
        world.Load();
        Info().StateTutorial().OnPassed();
        Info().SaveData();
        // LoadScene only asks for the scene; ApplyPending carries the load out. Settle then gives
        // the start-up windows time to come up, otherwise the loop below would find nothing to
        // close.
        world.app->LoadScene(GameScene::SceneNumber);
        world.app->ApplyPending();
        world.Settle();
        // The start-up queue opens its next window as the one before closes.
        engine::GameObject& windows = *world.Screens().windows;
        // The bound of eight rounds keeps a window that will not close from hanging the test. Each
        // round looks for the first active child with a close button and taps it; an active child
        // without one leaves close null, so the scan moves on. With nothing left to close, the
        // loop ends early.
        for (int round = 0; round < 8; ++round) {
            engine::GameObject* close = nullptr;
            for (std::size_t i = 0; i < windows.ChildCount() && close == nullptr; ++i)
                if (windows.Child(i).ActiveSelf()) close = world.Find("CloseButton", &windows.Child(i));
            if (close == nullptr) break;
            world.Tap(*close);
        }
    }

    // Throws instead of returning null, so a wrong name fails the test with that name in the
    // message. Where an object may rightly be absent, the tests call world.Find and compare with
    // nullptr.
    engine::GameObject& Named(const std::string& name) {
        engine::GameObject* object = world.Find(name);
        if (object == nullptr) throw std::logic_error("no object " + name);
        return *object;
    }
    // Asks for the whole chain of parents, so a window that is switched on under an inactive
    // parent counts as closed. An unknown window name throws instead of reading as closed.
    bool IsOpen(const std::string& window) { return Named(window).ActiveInHierarchy(); }
    // Looked up through the current scene on each call; a reference kept from before a scene load
    // could point into the scene that was replaced.
    GameInfo& Info() { return world.Scene().Info(); }
    // Adds to the balance and does not set it, so a test that needs an exact amount has to spend
    // the rest first.
    void GiveCoins(double amount) { Info().Currency().Coins().Add(ScientificNotation(amount)); }

    // Declared before the world, so it is constructed first and destroyed last, and spans any
    // change of notation made while the world lives.
    Testing::NumberNotationGuard guard;
    ScreensWorld world;
};

TEST_F(WindowsThroughTheScreensTest, TheResearchWindowBuildsAResearchedFactoryAndBuysResearchLevels) {
    world.Tap(Named("ResearchButton"));
    ASSERT_TRUE(IsOpen("ResearchWindow"));
    ResearchResource& research = *Info().Researches().GetItem(1);
    // The full target goes on top of whatever points are there, so the research is complete from
    // any starting progress.
    research.Add(research.TargetPoints().Value());
    GiveCoins(1e6);
    world.Frames(2);

    world.Tap(Named("ResearchBuild.1"));
    EXPECT_EQ(Info().Factories().GetItem(1)->Level(), 1);
    EXPECT_EQ(world.Find("ResearchEntry.1"), nullptr);  // gone after the frame
    ASSERT_NE(world.Find("ResearchEntry.2"), nullptr);

    // Read before the tap, so the check is for one level more and does not depend on the starting
    // level.
    const int level = Info().Researches().ResearchLevel().Value();
    world.Tap(Named("ResearchLevelUpgradeButton"));
    EXPECT_EQ(Info().Researches().ResearchLevel().Value(), level + 1);

    // Looked up inside the window, since several windows have a button of this name.
    world.Tap(*world.Find("CloseButton", &Named("ResearchWindow")));
    EXPECT_FALSE(IsOpen("ResearchWindow"));
}

// Scrolled to the end of the list, an entry that goes (its factory is built) leaves a shorter
// list: the scroll position follows it, so no empty band opens under the last entry.
TEST_F(WindowsThroughTheScreensTest, TheResearchListStaysInRangeWhenAnEntryGoes) {
    world.Tap(Named("ResearchButton"));
    ASSERT_TRUE(IsOpen("ResearchWindow"));
    // The entry's parent is the scrolled content, and the parent of that is the viewport carrying
    // the ScrollRect.
    engine::GameObject& viewport = *Named("ResearchEntry.1").Parent()->Parent();
    auto* scroll = viewport.GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The furthest offset is the content height less the view height, never below zero: 900 in a
    // view of 600 gives 300, and 500 gives 0. It is a lambda because the content height must be
    // read again after the entry has gone.
    const auto maxOffset = [&] {
        return std::max(0.0f, scroll->Content().GetRect().height -
                                  viewport.GetComponent<engine::RectTransform>()->GetRect().height);
    };
    // Far more than the list's length, so the offset stops at the end of the list, wherever that
    // is.
    scroll->Scroll(-1e6f);
    world.Frames(2);
    ASSERT_GT(scroll->Offset().y, 0.0f) << "the list must be longer than its view for this test";
    const float before = scroll->Offset().y;

    ResearchResource& research = *Info().Researches().GetItem(1);
    research.Add(research.TargetPoints().Value());
    GiveCoins(1e6);
    world.Frames(2);
    world.Tap(Named("ResearchBuild.1"));
    world.Frames(2);
    ASSERT_EQ(world.Find("ResearchEntry.1"), nullptr);
    // Shows that the old offset is now out of range. Without this the equality below could hold
    // although the position had not moved.
    EXPECT_LT(maxOffset(), before);
    EXPECT_FLOAT_EQ(scroll->Offset().y, maxOffset());
}

TEST_F(WindowsThroughTheScreensTest, ABuiltFactorysEntryOpensItsResourceWindow) {
    GiveCoins(1e6);
    // Upgrade raises the level without charging, so the price is paid here by hand, and before the
    // upgrade moves it on to the next level.
    ASSERT_TRUE(Info().Currency().Coins().TrySpend(Info().Factories().GetItem(1)->PriceUpgrade().Value()));
    Info().Factories().GetItem(1)->Upgrade(1);
    world.Tap(Named("BuiltResourcesButton"));
    ASSERT_TRUE(IsOpen("BuiltResourcesWindow"));
    EXPECT_TRUE(Named("BuiltEntry.1").ActiveSelf());
    // The entry of an unbuilt factory exists but is switched off; Named would throw if it were
    // missing.
    EXPECT_FALSE(Named("BuiltEntry.2").ActiveSelf());

    world.Tap(Named("BuiltEntry.1"));
    EXPECT_FALSE(IsOpen("BuiltResourcesWindow"));
    EXPECT_TRUE(world.Screens().resourceWindow->GameObject().ActiveInHierarchy());
}

TEST_F(WindowsThroughTheScreensTest, AFactorysEntryShowsItsLevelIncomeAndUpgradeAndBuysTheNextLevel) {
    FactoryResource& wood = *Info().Factories().GetItem(1);
    if (wood.Level() == 0) wood.Upgrade(1);
    // Not a coin more than the next level costs.
    ASSERT_TRUE(Info().Currency().Coins().TrySpend(Info().Currency().Coins().Value()));
    world.Tap(Named("BuiltResourcesButton"));
    ASSERT_TRUE(IsOpen("BuiltResourcesWindow"));
    engine::GameObject& entry = Named("BuiltEntry.1");
    auto text = [&](const std::string& name) { return world.Find(name, &entry)->GetComponent<engine::Text>()->PlainText(); };
    engine::GameObject& dot = *world.Find("AffordableDot", &entry);
    const int level = wood.Level();
    EXPECT_EQ(text("Level"), "Level " + std::to_string(level));
    // Level times sell price times units produced, with 12 to bring it to a minute: level 1, price
    // 3 and production 2 would read +72/min.
    const ScientificNotation perMinute =
        ((ScientificNotation(level) * wood.SellPrice().Value()) * wood.CountProduction()) * 12.0;
    EXPECT_EQ(text("Income"), "+" + perMinute.ToString() + "/min");
    const ScientificNotation price = wood.PriceUpgrade().Value();
    const std::string priceText =
        world.Find("Label", world.Find("BuiltUpgradeButton", &entry))->GetComponent<engine::Text>()->PlainText();
    EXPECT_EQ(priceText, price.ToString());
    EXPECT_FALSE(dot.ActiveSelf()) << "no coins: no dot";
    world.Tap(*world.Find("BuiltUpgradeButton", &entry));
    EXPECT_EQ(wood.Level(), level) << "an upgrade the coins do not cover buys nothing";

    // No frame runs between the new coins and the check on the dot, so the entry has to react to
    // the coin change itself.
    GiveCoins(price.ToDouble());
    EXPECT_TRUE(dot.ActiveSelf()) << "affordable: the dot shows at once";
    world.Tap(*world.Find("BuiltUpgradeButton", &entry));
    EXPECT_EQ(wood.Level(), level + 1);
    EXPECT_EQ(text("Level"), "Level " + std::to_string(level + 1));
    EXPECT_TRUE(IsOpen("BuiltResourcesWindow")) << "upgrading from the list leaves the list open";

    // The name lies in the entry outside the upgrade button, so this tap goes to the entry and
    // opens the factory's window.
    world.Tap(*world.Find("Name", &entry));
    EXPECT_FALSE(IsOpen("BuiltResourcesWindow"));
    EXPECT_TRUE(world.Screens().resourceWindow->GameObject().ActiveInHierarchy());
}

TEST_F(WindowsThroughTheScreensTest, SettingsSwitchTheLanguageAndTheNumberNotation) {
    world.Tap(Named("SettingsButton"));
    ASSERT_TRUE(IsOpen("SettingsWindow"));
    world.Tap(Named("SettingsLanguageButton"));
    ASSERT_TRUE(IsOpen("LanguageWindow"));
    world.Tap(Named("Language.30"));
    EXPECT_FALSE(IsOpen("LanguageWindow"));
    EXPECT_EQ(Localization::Instance()->Language(), QuelLibrary::LocalizationSpace::LanguageRussian);
    EXPECT_EQ(world.fake.preferences.GetInt("Language"), QuelLibrary::LocalizationSpace::LanguageRussian);

    // Comes on top of the starting coins, which must be too few to alter the two decimals read
    // below.
    GiveCoins(1.5e12);
    engine::Text& coins = *world.Find("Value", &Named("Coins"))->GetComponent<engine::Text>();
    // A new player reads the short scale, with the Russian decimal comma.
    EXPECT_EQ(coins.GetText(), "1,50T");
    world.Tap(Named("Notation.Game"));
    EXPECT_EQ(CurrentNumberNotation(), NumberNotation::Game);
    EXPECT_EQ(world.fake.preferences.GetInt("Notation"), 0);
    EXPECT_EQ(coins.GetText(), "1,500B");
}

// The scene content files of these screens refuse what the game cannot use, naming the field.
struct BadContentCase {
    // The bare file name both selects the loader in the test and, behind "Scenes/", forms the path
    // the error must report.
    const char* file;
    const char* text;
    // The path as the loader writes it, with indexes from zero. It is empty when the text is not
    // JSON at all and no field can be blamed.
    const char* field;
};

class BadScreenContentTest : public ::testing::TestWithParam<BadContentCase> {};

TEST_P(BadScreenContentTest, IsRefusedWithTheFileAndTheField) {
    Testing::MemoryAssets assets;
    assets.Texts["Localization/English.json"] = R"({"Data":[]})";
    assets.Texts[std::string("Scenes/") + GetParam().file] = GetParam().text;
    try {
        const std::string file = GetParam().file;
        if (file == "Languages.json") Scenes::LoadLanguagesContent(assets);
        if (file == "Settings.json") Scenes::LoadSettingsContent(assets);
        if (file == "ResearchWindow.json") Scenes::LoadResearchWindowContent(assets);
        if (file == "BuiltResources.json") Scenes::LoadBuiltResourcesContent(assets);
        // Reached when the loader returns normally, and also when a case names a file that none of
        // the lines above handles. An exception of another type passes the catch and fails the
        // test through googletest.
        FAIL() << "accepted";
    } catch (const Scenes::SceneContentError& error) {
        EXPECT_EQ(error.File(), std::string("Scenes/") + GetParam().file);
        EXPECT_EQ(error.Field(), GetParam().field) << error.what();
    }
}

// In the case with code 10 twice, the second entry is blamed, hence index 1. A missing list is
// reported under its own name, like an empty one. Code 30 is refused here, where the assets hold
// only the English table.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScreenContentTest,
    testing::Values(
        BadContentCase{"Languages.json", R"({"Title":"T","Languages":[{"Code":30,"Label":"L"}]})",
                       "Languages[0].Code"},
        BadContentCase{"Languages.json", R"({"Title":"T","Languages":[{"Code":99,"Label":"L"}]})",
                       "Languages[0].Code"},
        BadContentCase{"Languages.json",
                       R"({"Title":"T","Languages":[{"Code":10,"Label":"L"},{"Code":10,"Label":"L"}]})",
                       "Languages[1].Code"},
        BadContentCase{"Languages.json", R"({"Title":"T","Languages":[]})", "Languages"},
        BadContentCase{"Languages.json", "not json", ""},
        BadContentCase{
            "Settings.json",
            R"({"Title":"T","LanguageButton":"L","NotationHeading":"H","Notations":[{"Notation":"Roman","Label":"R"}]})",
            "Notations[0].Notation"},
        BadContentCase{"Settings.json", R"({"Title":"T","LanguageButton":"L","NotationHeading":"H"})",
                       "Notations"},
        BadContentCase{
            "ResearchWindow.json",
            R"({"Title":"T","LevelLabel":"L","SpeedLabel":"S","UpgradeLabel":"U","BuildLabel":"B","EntryHeight":10})",
            "EntryHeight"},
        BadContentCase{"BuiltResources.json", R"({"Title":"T","EntryHeight":170})", "StockLabel"}));

}  // namespace
}  // namespace Game
