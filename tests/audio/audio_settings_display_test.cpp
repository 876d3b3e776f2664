/*
 * Drives the audio settings panel through its buttons and checks that the service's choices, the
 * stored preferences and three kinds of view (picture colours, switches and texts) follow. A press
 * goes to the presenter on the window, which notifies the views that were given a pointer to it.
 * The views get the state once on the first frame after showing and later hear only of changes, so
 * tests start the audio, build the panel and run a frame before pressing. A view hidden during a
 * change therefore stays out of date.
 */
#include "audio/audio_settings_display.h"

#include <gtest/gtest.h>

#include "audio/audio_settings_listeners.h"
#include "audio_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/language.h"
#include "localization/live/localization.h"
#include "ui/switch.h"
#include "ui/switch_two_entities.h"

namespace {

using namespace AudioTesting;
using namespace QuelLibrary;
using QuelLibrary::LocalizationSpace::Localization;

constexpr engine::Color On{1, 1, 1, 1};
// The same white as On with a lower alpha, so only the transparency tells the two states apart.
constexpr engine::Color Off{1, 1, 1, 0.4f};

// The audio panel as a settings window carries it: two buttons, and one view of each kind.
class AudioSettingsTest : public AudioTest {
protected:
    AudioSettingsTest() {
        // Both languages carry the same four keys, so a change of language alters the words and
        // never the key that is looked up.
        fakes.assets.Texts["Localization/English.json"] =
            R"({"Data":[{"Key":"SOUND.ON","Value":"Sound: on"},{"Key":"SOUND.OFF","Value":"Sound: off"},)"
            R"({"Key":"MUSIC.ON","Value":"Music: on"},{"Key":"MUSIC.OFF","Value":"Music: off"}]})";
        fakes.assets.Texts["Localization/Russian.json"] =
            R"({"Data":[{"Key":"SOUND.ON","Value":"Звук: вкл"},{"Key":"SOUND.OFF","Value":"Звук: выкл"},)"
            R"({"Key":"MUSIC.ON","Value":"Музыка: вкл"},{"Key":"MUSIC.OFF","Value":"Музыка: выкл"}]})";
    }

    // The presenter on the window, its views on `views` (the window itself, or a child a test
    // can hide apart). Views are created after the presenter, so they are shown after it: the
    // first notification must still reach them.
    void BuildPanel(bool separateViews = false) {
        window = &app->CreateObject("Settings");
        soundButton = window->CreateChild("Sound").AddComponent<engine::Button>();
        musicButton = window->CreateChild("Music").AddComponent<engine::Button>();
        soundIcon = window->CreateChild("SoundIcon").AddComponent<engine::Image>("sound");
        musicIcon = window->CreateChild("MusicIcon").AddComponent<engine::Image>("music");
        soundText = window->CreateChild("SoundText").AddComponent<engine::Text>();
        musicText = window->CreateChild("MusicText").AddComponent<engine::Text>();
        display = window->AddComponent<Audio::AudioSettingsDisplay>(soundButton, musicButton);

        // With a child of their own, the views can be deactivated while the presenter and the
        // buttons on the window stay active.
        views = separateViews ? &window->CreateChild("Views") : window;
        auto* soundColors = views->AddComponent<UI::SwitchTwoImageColors>(soundIcon, On, Off);
        auto* musicColors = views->AddComponent<UI::SwitchTwoImageColors>(musicIcon, On, Off);
        soundSwitch = views->AddComponent<UI::Switch>(true);
        musicSwitch = views->AddComponent<UI::Switch>(true);
        views->AddComponent<Audio::AudioSettingsImageDisplay>(display, soundColors, musicColors);
        views->AddComponent<Audio::AudioSettingsSwitch>(display, soundSwitch, musicSwitch);
        views->AddComponent<Audio::AudioSettingsTextDisplay>(display, soundText, musicText);
    }
    // Expects every view to show the two choices.
    void ExpectViews(bool sound, bool music, const std::string& soundWords, const std::string& musicWords) {
        // Each pair of checks reads a different kind of view, so a failure shows which kind missed
        // the notification.
        EXPECT_EQ(sound ? On : Off, soundIcon->GetColor());
        EXPECT_EQ(music ? On : Off, musicIcon->GetColor());
        EXPECT_EQ(sound, soundSwitch->IsOn());
        EXPECT_EQ(music, musicSwitch->IsOn());
        EXPECT_EQ(soundWords, soundText->GetText());
        EXPECT_EQ(musicWords, musicText->GetText());
    }
    void Frame() { app->Frame(0.016f); }

    // Filled by BuildPanel and null until then. The objects are created through the app, and the
    // fixture only points at them.
    engine::GameObject* window = nullptr;
    engine::GameObject* views = nullptr;
    engine::Button* soundButton = nullptr;
    engine::Button* musicButton = nullptr;
    engine::Image* soundIcon = nullptr;
    engine::Image* musicIcon = nullptr;
    engine::Text* soundText = nullptr;
    engine::Text* musicText = nullptr;
    UI::Switch* soundSwitch = nullptr;
    UI::Switch* musicSwitch = nullptr;
    Audio::AudioSettingsDisplay* display = nullptr;
};

TEST_F(AudioSettingsTest, TheFirstFrameAfterShowingTellsEveryViewTheStoredChoices) {
    // Stored before the audio starts, so that it is there when the choices are read. This test
    // stores nothing for the sound, which is expected to be on.
    fakes.preferences.SetInt("Music", 0);
    StartAudio();
    BuildPanel();
    // Nothing is drawn before the first frame: the pictures keep their authored colour.
    EXPECT_EQ(On, musicIcon->GetColor());
    // The texts are still empty because no notification has reached them yet.
    EXPECT_EQ("", soundText->GetText());
    Frame();
    ExpectViews(true, false, "Sound: on", "Music: off");
}

TEST_F(AudioSettingsTest, PressingAToggleFlipsTheChoiceStoresItAndRedrawsItsViews) {
    StartAudio();
    BuildPanel();
    Frame();
    // No frame follows the press: the views, the preference and the player must all have changed
    // by the time Click returns.
    ASSERT_TRUE(soundButton->Click());
    ExpectViews(false, true, "Sound: off", "Music: on");
    EXPECT_EQ(0, Stored("Sound"));
    ASSERT_TRUE(musicButton->Click());
    ExpectViews(false, false, "Sound: off", "Music: off");
    EXPECT_EQ(0, Stored("Music"));
    // The choice also drives the playback itself: switching the music off stops it, and switching
    // it on again below starts it.
    EXPECT_FALSE(music.IsPlaying());
    ASSERT_TRUE(musicButton->Click());
    ExpectViews(false, true, "Sound: off", "Music: on");
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSettingsTest, HiddenViewsMissChangesAndKeepTheirLastLook) {
    StartAudio();
    BuildPanel(/*separateViews=*/true);
    Frame();
    // Only the views go inactive. The sound button still works, so the press below changes the
    // service with no view listening.
    views->SetActive(false);
    soundButton->Click();
    views->SetActive(true);
    Frame();
    // The service changed; the views were not told and still show the old choice.
    EXPECT_FALSE(display->Service()->IsPlaySound());
    ExpectViews(true, true, "Sound: on", "Music: on");
    // Only the first showing of the panel repeats the state.
    musicButton->Click();
    // The music press redraws the music half only. The sound half still says "on" although the
    // service has had it off since the views were hidden, so a change to one choice does not
    // refresh the other.
    ExpectViews(true, false, "Sound: on", "Music: off");
}

TEST_F(AudioSettingsTest, ALanguageChangeRewritesTheStatusTextsForTheCurrentChoices) {
    StartAudio();
    BuildPanel();
    Frame();
    // One choice is turned off first, so the new language has to be applied to one "off" text and
    // one "on" text.
    soundButton->Click();
    // The texts change within this call, without a frame or a press, and keep the choices made
    // before it.
    Localization::Instance()->SetLanguage(QuelLibrary::LocalizationSpace::LanguageRussian);
    EXPECT_EQ("Звук: выкл", soundText->GetText());
    EXPECT_EQ("Музыка: вкл", musicText->GetText());
}

TEST_F(AudioSettingsTest, APanelMissingAButtonIsASceneErrorNamingItsObject) {
    auto& object = app->CreateObject("BrokenSettings");
    // A real sound button leaves the music button as the only thing missing.
    auto* button = object.AddComponent<engine::Button>();
    try {
        object.AddComponent<Audio::AudioSettingsDisplay>(button, nullptr);
        // Reached only if nothing was thrown; without it the test would pass when the panel
        // accepts a null button.
        ADD_FAILURE() << "a panel without its music button was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'BrokenSettings'"), std::string::npos) << error.what();
    }
}

}  // namespace
