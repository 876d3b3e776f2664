/*
 * Turns a key name into taps on named buttons, pressed through the same finger that serves touch.
 * PressShortcut first looks the key up in a table of bottom bar buttons, then tries the letters,
 * which need a window found by name under the screens' windows. Nothing is kept between calls:
 * each press looks its button up again, and a missing bar, window or button ends in false.
 */
#include "scenes/keyboard_shortcuts.h"

#include <array>
#include <utility>

#include "audio/audio.h"
#include "audio/audio_settings_display.h"
#include "engine/game_object.h"
#include "scenes/game_screens.h"
#include "scenes/screen_finger.h"

namespace Game::Scenes {
namespace {

struct BarKey {
    const char* key;
    const char* button;
};
// Both public functions read this table, so a new bar key needs only a row here.
constexpr std::array<BarKey, 4> BarKeys{{
    {"1", "ResearchButton"},
    {"2", "BuiltResourcesButton"},
    {"3", "ShopButton"},
    {"4", "SettingsButton"},
}};

bool PressInWindow(GameScreens& screens, ScreenFinger& finger, const char* window, const char* button) {
    if (screens.windows == nullptr) return false;
    engine::GameObject* root = finger.Find(window, screens.windows);
    // Without the window the finger would search the whole scene for a button of that name.
    return root != nullptr && finger.Press(button, root);
}

bool Mute(GameScreens& screens, ScreenFinger& finger) {
    if (screens.windows == nullptr) return false;
    engine::GameObject* panel = finger.Find("AudioSettings", screens.windows);
    if (panel == nullptr) return false;
    const auto* display = panel->GetComponent<QuelLibrary::Audio::AudioSettingsDisplay>();
    const QuelLibrary::Audio::Audio* audio = display != nullptr ? display->Service() : nullptr;
    if (audio == nullptr) return false;
    engine::GameObject* sound = finger.Find("Sound", panel);
    engine::GameObject* music = finger.Find("Music", panel);
    // Both or neither: a half-applied mute would leave one of them playing.
    if (finger.CanPress(sound) != Reach::Ok || finger.CanPress(music) != Reach::Ok) return false;
    // Both states are read before the first tap, so the Sound tap can't change what is decided for
    // Music. With sound on and music off, only Sound is tapped and both end up off; the next M
    // finds both off and taps both.
    const bool soundOn = audio->IsPlaySound();
    const bool musicOn = audio->IsPlayMusic();
    const bool unmute = !soundOn && !musicOn;
    bool pressed = false;
    if (soundOn || unmute) pressed = finger.Press("Sound", panel) || pressed;
    // Press stands left of the || on purpose: the other way round, a successful Sound tap would
    // skip the Music tap.
    if (musicOn || unmute) pressed = finger.Press("Music", panel) || pressed;
    return pressed;
}

}  // namespace

bool IsShortcutKey(const std::string& key) {
    for (const BarKey& bar : BarKeys)
        if (key == bar.key) return true;
    // The letters are spelled out here and again in PressShortcut; a new one has to go into both.
    return key == "S" || key == "U" || key == "M";
}

bool PressShortcut(const std::string& key, GameScreens& screens, ScreenFinger& finger) {
    // A digit is settled at its row, even when the tap fails, and never falls through to the
    // letters.
    for (const BarKey& bar : BarKeys)
        if (key == bar.key) return screens.bottomBar != nullptr && finger.Press(bar.button, screens.bottomBar);
    if (key == "S") return PressInWindow(screens, finger, "ResourceWindow", "SellButton");
    if (key == "U") return PressInWindow(screens, finger, "ResourceWindow", "UpgradeButton");
    if (key == "M") return Mute(screens, finger);
    return false;
}

}  // namespace Game::Scenes
