/*
 * Checks the two components that turn interface events into effects: one listens to the button on
 * its own object, the other to a window's opening and closing events. The fixture starts the audio
 * service before a test adds either component, and the tests then read which clips the effects
 * source was told to play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/button_sound.h"
#include "audio/window_sound.h"
#include "audio_fixture.h"
#include "engine/widgets/button.h"
#include "ui/window_animation.h"

namespace {

using namespace AudioTesting;
using Clips = std::vector<std::string>;

// Raises the events directly, with no animation or frame between the call and the sound.
class ScriptedWindow final : public QuelLibrary::UI::IWindowAnimation {
public:
    void Open() override { Opening.Invoke(); }
    void Close() override { Closing.Invoke(); }
};

class SoundComponentsTest : public AudioTest {
protected:
    SoundComponentsTest() {
        AudioContent content = Table();
        // The shared table has no window sounds, so the rows are added to a copy before the
        // service starts.
        content.Sounds.push_back({"Audio/WindowOpen.wav", SoundType::WindowOpen});
        content.Sounds.push_back({"Audio/WindowClose.wav", SoundType::WindowClose});
        StartAudio(content);
    }
};

TEST_F(SoundComponentsTest, AButtonSoundPlaysItsKindOnlyOnAClickThatGoesThrough) {
    auto& object = app->CreateObject("Buy");
    auto* button = object.AddComponent<engine::Button>();
    object.AddComponent<QuelLibrary::Audio::ButtonSound>(SoundType::Buy);
    // The first click plays Buy; the second meets a disabled button and must add nothing.
    button->Click();
    button->SetInteractable(false);
    button->Click();
    EXPECT_EQ(Clips{"Audio/Buy.wav"}, effects.Played);
}

TEST_F(SoundComponentsTest, AButtonSoundWithoutAButtonIsASceneError) {
    auto& object = app->CreateObject("Label");
    EXPECT_THROW(object.AddComponent<QuelLibrary::Audio::ButtonSound>(SoundType::Tap), std::invalid_argument);
}

TEST_F(SoundComponentsTest, AWindowSoundsWhenItStartsToOpenAndToCloseEvenWhileHidden) {
    ScriptedWindow window;
    auto& root = app->CreateObject("Window");
    root.AddComponent<QuelLibrary::Audio::WindowSound>(&window);
    // Hiding the root shows that the sound depends on the window's events and not on the object
    // being active.
    root.SetActive(false);
    window.Open();
    window.Close();
    EXPECT_EQ((Clips{"Audio/WindowOpen.wav", "Audio/WindowClose.wav"}), effects.Played);
}

}  // namespace
