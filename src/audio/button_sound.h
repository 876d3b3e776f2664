#pragma once

#include "audio/sound_type.h"
#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
}

namespace QuelLibrary::Audio {

// Makes a button play a sound of the scene's sound table when a click goes through:
//     object.AddComponent<ButtonSound>(SoundType::Buy);
// Add it after the button (or pass the button). A click on a button that is not interactable
// does not go through, so a greyed-out button stays silent.
class ButtonSound final : public engine::Component {
public:
    explicit ButtonSound(SoundType type = SoundType::Tap, engine::Button* button = nullptr)
        : _type(type), _button(button) {}

    void Awake() override;
    SoundType Type() const { return _type; }

private:
    SoundType _type;
    engine::Button* _button;
    Game::Subscription _click;
};

}  // namespace QuelLibrary::Audio
