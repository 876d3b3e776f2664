// The dialogs of the game scene are heard opening and closing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_info.h"
#include "app/game_scene.h"
#include "engine/game_object.h"
#include "scenes/screens_world.h"
#include "support/recording_audio.h"

namespace Game::Testing {
namespace {

// Loads the game scene with an audio service that records the effects it plays, then opens and
// closes the settings window by tapping its buttons. The recorded names are counted after each
// tap. Opening must add one open sound and no close sound, and closing must add one close sound
// without a second open sound.
TEST(WindowSoundsTest, ADialogSoundsWhenItOpensAndWhenItCloses) {
    RecordingAudio audio;
    ScreensWorld world;
    world.services.audio = &audio;
    world.Load();
    // Past the tutorial, which keeps the settings button for later.
    world.Scene().Info().StateTutorial().OnPassed();
    world.Scene().Info().SaveData();
    world.Restart();
    world.CloseOpenWindows();
    // A reference, so the counts below see what the taps add. The clear drops sounds left over
    // from loading and from closing windows.
    std::vector<std::string>& played = audio.EffectsSource.Played;
    played.clear();

    world.Tap(*world.Find("SettingsButton"));
    engine::GameObject* settings = world.Find("SettingsWindow");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->ActiveInHierarchy());
    EXPECT_EQ(std::count(played.begin(), played.end(), "Audio/WindowOpen.wav"), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), "Audio/WindowClose.wav"), 0);

    world.Tap(*world.Find("CloseButton", settings));
    EXPECT_FALSE(settings->ActiveInHierarchy());
    EXPECT_EQ(std::count(played.begin(), played.end(), "Audio/WindowOpen.wav"), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), "Audio/WindowClose.wav"), 1);
}

}  // namespace
}  // namespace Game::Testing
