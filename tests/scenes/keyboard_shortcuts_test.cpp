// The desktop's keys, pressed on the game scene: each one taps its button through the pointer
// path, and does nothing where a finger could not press that button.

#include "scenes/keyboard_shortcuts.h"

#include <gtest/gtest.h>

#include <string>

#include "app/game_info.h"
#include "app/game_scene.h"
#include "core/state_tutorial.h"
#include "scenes/screen_finger.h"
#include "scenes/screens_world.h"
#include "screens/map/factory_resource_window_creator.h"

namespace Game::Testing {
namespace {

const char* const BarWindows[] = {"ResearchWindow", "BuiltResourcesWindow", "ShopWindow", "SettingsWindow"};

class KeyboardShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A game past the first-run tutorial, which holds the bottom bar locked.
        world.Load();
        Info().StateTutorial().OnPassed();
        Info().SaveData();
        world.Restart();
        world.CloseOpenWindows();
    }
    GameInfo& Info() const { return world.Scene().Info(); }
    // The key, then time for the taps it queued and what they started.
    bool Key(const std::string& key) {
        Scenes::ScreenFinger finger(world.Screens(), world.host);
        const bool pressed = Scenes::PressShortcut(key, world.Screens(), finger);
        while (!world.host.Idle()) world.Frames(1);
        world.Settle();
        return pressed;
    }
    bool IsOpen(const std::string& window) const {
        engine::GameObject* object = world.Find(window, world.Screens().windows);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string OpenWindows() const {
        std::string open;
        for (const char* window : BarWindows)
            if (IsOpen(window)) open += std::string(open.empty() ? "" : " ") + window;
        return open;
    }
    int Stored(const char* flag) { return world.fake.preferences.GetInt(flag, -1); }

    ScreensWorld world;
};

TEST_F(KeyboardShortcutsTest, TheNumberKeysOpenTheBottomBarsWindowsOnlyWhenTheBarCanBeTapped) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "ResearchWindow"}, {"2", "BuiltResourcesWindow"}, {"3", "ShopWindow"}, {"4", "SettingsWindow"}};
    for (const auto& [key, window] : cases) {
        ASSERT_EQ(OpenWindows(), "") << key;
        EXPECT_TRUE(Key(key)) << key;
        EXPECT_EQ(OpenWindows(), window) << key;
        // The open window lies over the bar: another number key cannot reach through it.
        EXPECT_FALSE(Key(key == std::string("1") ? "2" : "1")) << key;
        EXPECT_EQ(OpenWindows(), window) << key;
        world.CloseOpenWindows();
    }
    EXPECT_FALSE(Scenes::IsShortcutKey("5"));
    EXPECT_FALSE(Key("5"));
    EXPECT_EQ(OpenWindows(), "");
}

TEST_F(KeyboardShortcutsTest, SSellsAllAndUUpgradesInTheOpenResourceWindowOnly) {
    FactoryResource& wood = *Info().Factories().GetItem(1);
    wood.Upgrade(1);
    wood.Resource().Add(7);
    auto& coins = Info().Currency().Coins();

    // No resource window: neither key finds anything to press.
    EXPECT_FALSE(Key("S"));
    EXPECT_FALSE(Key("U"));
    EXPECT_GE(wood.Resource().Value(), 7) << "nothing was sold";
    EXPECT_EQ(wood.Level(), 1);

    ASSERT_TRUE(world.Scene().WindowCreator().OpenWindow(wood));
    world.Settle();
    // The factory keeps producing meanwhile; what is in stock now is what S sells.
    const ScientificNotation before = coins.Value();
    const ScientificNotation sale = ScientificNotation(static_cast<double>(wood.Resource().Value())) * wood.SellPrice().Value();
    EXPECT_TRUE(Key("S"));
    EXPECT_EQ(wood.Resource().Value(), 0);
    EXPECT_EQ(coins.Value().ToString(), (before + sale).ToString());

    // With too few coins the upgrade button is off, and so is U.
    ASSERT_TRUE(coins.TrySpend(coins.Value()));
    EXPECT_FALSE(Key("U"));
    EXPECT_EQ(wood.Level(), 1);
    coins.Add(wood.PriceUpgrade().Value());
    world.Settle();
    EXPECT_TRUE(Key("U"));
    EXPECT_EQ(wood.Level(), 2);
    EXPECT_TRUE(coins.Value().IsZero());
}

TEST_F(KeyboardShortcutsTest, MMutesBothThroughTheSettingsTogglesAndUnmutesWhenBothAreOff) {
    // Settings closed: the toggles are hidden, so M does nothing.
    EXPECT_FALSE(Key("M"));
    EXPECT_EQ(Stored("Sound"), 1);
    EXPECT_EQ(Stored("Music"), 1);

    ASSERT_TRUE(Key("4"));
    ASSERT_TRUE(IsOpen("SettingsWindow"));
    EXPECT_TRUE(Key("M"));
    EXPECT_EQ(Stored("Sound"), 0);
    EXPECT_EQ(Stored("Music"), 0);
    EXPECT_TRUE(Key("M"));
    EXPECT_EQ(Stored("Sound"), 1);
    EXPECT_EQ(Stored("Music"), 1);

    // Only the music off: M turns the sound off too instead of turning the music back on.
    Scenes::ScreenFinger finger(world.Screens(), world.host);
    ASSERT_TRUE(finger.Press("Music", world.Find("AudioSettings", world.Screens().windows)));
    while (!world.host.Idle()) world.Frames(1);
    ASSERT_EQ(Stored("Music"), 0);
    EXPECT_TRUE(Key("M"));
    EXPECT_EQ(Stored("Sound"), 0);
    EXPECT_EQ(Stored("Music"), 0);
}

}  // namespace
}  // namespace Game::Testing
