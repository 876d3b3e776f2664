#include "audio/button_sound.h"

#include "audio/audio.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "ui/required.h"

namespace QuelLibrary::Audio {

void ButtonSound::Awake() {
    if (_button == nullptr) _button = GameObject().GetComponent<engine::Button>();
    UI::Required(_button, *this, "ButtonSound", "button");
    _click = _button->OnClick.Subscribe([this] {
        // Looked up per click: after quit there is no service and the click stays silent.
        if (Audio* audio = Audio::Instance()) audio->PlaySound(_type);
    });
}

}  // namespace QuelLibrary::Audio
