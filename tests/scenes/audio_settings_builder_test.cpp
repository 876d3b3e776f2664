/*
 * Builds the audio settings panel in a small application and presses its two toggles, following
 * each press to the label, the colours, the stored preference and the recorded sound. The fixture
 * puts the shipped content and a recording output into the services before the application is made
 * from them. The long-running services come next, then the canvas and the panel, then one frame.
 */
#include "scenes/audio_settings_builder.h"

#include <gtest/gtest.h>

#include <optional>

#include "audio/audio.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/directory_assets.h"
#include "scenes/run_long_services.h"
#include "support/content_dir.h"
#include "support/fake_services.h"
#include "support/recording_audio.h"

namespace {

// The panel as the settings window gets it, over the shipped content and translations.
class AudioSettingsBuilderTest : public ::testing::Test {
protected:
    AudioSettingsBuilderTest() {
        services.assets = &assets;
        services.audio = &output;
        app.emplace(services);
        Game::Scenes::CreateRunLongServices(*app);
        auto& canvas = app->CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        panel = Game::Scenes::BuildAudioSettingsPanel(
            canvas, Game::Scenes::At({0.5f, 0.5f}, {800.0f, Game::Scenes::AudioSettingsPanelHeight}));
        app->Frame(0.016f);
    }

    // Members are destroyed in reverse, so the application goes before the output, assets and
    // fakes it was given pointers to.
    Game::Testing::FakeServices fakes;
    Game::Platform::DirectoryAssets assets{Game::Testing::ContentDir()};
    Game::Testing::RecordingAudio output;
    Game::Platform::Services services = fakes.Services();
    // Optional because the application can be built only after the constructor body has changed
    // the services.
    std::optional<engine::Application> app;
    Game::Scenes::AudioSettingsPanel panel;
};

TEST_F(AudioSettingsBuilderTest, ShowsBothChoicesAndATogglePressTapsFlipsAndRedraws) {
    EXPECT_EQ("Sound: on", panel.sound.label->GetText());
    EXPECT_EQ("Music: on", panel.music.label->GetText());
    EXPECT_EQ((std::vector<std::string>{"Audio/Music.wav"}), output.MusicSource.Played);
    const engine::Color musicOn = panel.music.background->GetColor();

    ASSERT_TRUE(panel.music.button->Click());
    EXPECT_EQ("Music: off", panel.music.label->GetText());
    EXPECT_FALSE(output.MusicSource.IsPlaying());
    EXPECT_NE(musicOn, panel.music.background->GetColor());
    EXPECT_LT(panel.music.icon->GetColor().a, 1.0f);
    // The default of -1 tells a stored 0 from a preference that was never written.
    EXPECT_EQ(0, fakes.preferences.GetInt("Music", -1));

    // The tap is heard while sound is still on; after that the effects are silent.
    ASSERT_TRUE(panel.sound.button->Click());
    panel.music.button->Click();
    // Three presses leave two taps: music off and sound off are heard, music on again is not.
    EXPECT_EQ((std::vector<std::string>{"Audio/Tap.wav", "Audio/Tap.wav"}), output.EffectsSource.Played);
    EXPECT_EQ("Sound: off", panel.sound.label->GetText());
    EXPECT_EQ("Music: on", panel.music.label->GetText());
}

}  // namespace
