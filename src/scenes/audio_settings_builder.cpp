#include "scenes/audio_settings_builder.h"

#include "audio/audio_settings_display.h"
#include "audio/audio_settings_listeners.h"
#include "audio/button_sound.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "ui/switch.h"
#include "ui/switch_two_entities.h"
#include "ui/switchers.h"

namespace Game::Scenes {

namespace {

using namespace QuelLibrary;

// What the pictures look like when a choice is off: the same icon, faded.
constexpr engine::Color IconOn = engine::Color::White();
constexpr engine::Color IconOff = Look::Rgb(0xFF, 0xFF, 0xFF, 0.45f);
// The button itself as drawn when on, greyed when off.
constexpr engine::Color ButtonOn = engine::Color::White();
constexpr engine::Color ButtonOff = Look::BuyOff;

struct Toggle {
    ButtonParts parts;
    UI::SwitchTwoImageColors* icon = nullptr;
    UI::Switch* state = nullptr;
};

// One toggle row: a sliced button with the icon on its left and the status text beside it.
Toggle ToggleRow(engine::GameObject& parent, const std::string& name, float top,
                 const std::string& iconSprite) {
    Toggle toggle;
    toggle.parts = TextButton(parent, name, Row(top, Look::ButtonHeight));
    engine::GameObject& object = *toggle.parts.object;
    object.AddComponent<Audio::ButtonSound>(Audio::SoundType::Tap, toggle.parts.button);

    const float iconSize = Look::ButtonHeight - 2 * Look::Gap;
    toggle.parts.icon =
        &Picture(object, "Icon", At({0.0f, 0.5f}, {iconSize, iconSize}, {Look::Margin, 0.0f}, {0.0f, 0.5f}),
                 iconSprite, IconOn);
    // The status text takes the rest of the row, right of the icon.
    toggle.parts.label->GameObject().GetComponent<engine::RectTransform>()->SetOffsetMin(
        {Look::Margin + iconSize + Look::Gap, 8.0f});
    toggle.icon = object.AddComponent<UI::SwitchTwoImageColors>(toggle.parts.icon, IconOn, IconOff);
    toggle.state = object.AddComponent<UI::Switch>(true);
    object.AddComponent<UI::GraphicColorSwitcher>(toggle.state, toggle.parts.background, ButtonOn, ButtonOff);
    return toggle;
}

}  // namespace

AudioSettingsPanel BuildAudioSettingsPanel(engine::GameObject& parent, const Layout& layout) {
    AudioSettingsPanel panel;
    panel.root = &Node(parent, "AudioSettings", layout);
    Toggle sound = ToggleRow(*panel.root, "Sound", 0.0f, "sound");
    Toggle music = ToggleRow(*panel.root, "Music", Look::ButtonHeight + Look::Gap, "music");
    panel.sound = sound.parts;
    panel.music = music.parts;

    panel.display =
        panel.root->AddComponent<Audio::AudioSettingsDisplay>(sound.parts.button, music.parts.button);
    panel.root->AddComponent<Audio::AudioSettingsImageDisplay>(panel.display, sound.icon, music.icon);
    panel.root->AddComponent<Audio::AudioSettingsSwitch>(panel.display, sound.state, music.state);
    panel.root->AddComponent<Audio::AudioSettingsTextDisplay>(panel.display, sound.parts.label,
                                                              music.parts.label);
    return panel;
}

}  // namespace Game::Scenes
