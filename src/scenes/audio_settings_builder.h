#pragma once

#include "scenes/widgets.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace QuelLibrary::Audio {
class AudioSettingsDisplay;
}

namespace Game::Scenes {

// The audio block of the settings window: a sound and a music toggle, one above the other,
// each showing its speaker or note (dimmed when off), a green or grey background and the
// "Sound: on" style status text. The presenter comes with it; the settings window only places
// the block. Both toggles tap when pressed.
struct AudioSettingsPanel {
    engine::GameObject* root = nullptr;
    QuelLibrary::Audio::AudioSettingsDisplay* display = nullptr;
    ButtonParts sound;
    ButtonParts music;
};

// `layout` is the block's rectangle in `parent`; it needs the height of two buttons and a gap.
AudioSettingsPanel BuildAudioSettingsPanel(engine::GameObject& parent, const Layout& layout);

// The block's height for a parent's layout: two toggles and the gap between them.
inline constexpr float AudioSettingsPanelHeight = 2 * Look::ButtonHeight + Look::Gap;

}  // namespace Game::Scenes
