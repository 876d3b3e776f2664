#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
}

namespace QuelLibrary::Audio {

class Audio;

// The presenter of the two toggle buttons of the audio settings panel. It tells its listeners
// (pictures, switches, texts) the state to show; they draw only when told.
class AudioSettingsDisplay final : public engine::Component {
public:
    AudioSettingsDisplay(engine::Button* switchSoundButton, engine::Button* switchMusicButton)
        : _switchSoundButton(switchSoundButton), _switchMusicButton(switchMusicButton) {}

    Game::Event<bool> OnChangeActivitySound;
    Game::Event<bool> OnChangeActivityMusic;

    // The service the panel toggles; null once the game is quitting.
    Audio* Service() const { return _audio; }

    void Awake() override;
    void OnShow() override;
    void Update(float deltaTime) override;

private:
    void ToggleSound();
    void ToggleMusic();

    engine::Button* _switchSoundButton;
    engine::Button* _switchMusicButton;
    Audio* _audio = nullptr;
    std::vector<Game::Subscription> _clicks;
    // The first notification waits for the first frame after the panel is first shown, so
    // listeners shown together with it have subscribed by then, whatever their order.
    bool _firstShowPending = false;
    bool _notifiedOnce = false;
};

}  // namespace QuelLibrary::Audio
