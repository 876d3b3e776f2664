#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "localization/localization_item.h"

namespace engine {
class Text;
}
namespace QuelLibrary::UI {
class Switch;
class SwitchTwoImageColors;
}  // namespace QuelLibrary::UI

namespace QuelLibrary::Audio {

class AudioSettingsDisplay;

// The views of the audio settings panel. Each listens to the panel's presenter while shown and
// draws only when told; hidden, it keeps its last look.
class AudioSettingsListener : public engine::Component {
public:
    void OnShow() override;
    void OnHide() override;

protected:
    explicit AudioSettingsListener(AudioSettingsDisplay* audioSettingsDisplay)
        : _audioSettingsDisplay(audioSettingsDisplay) {}

    virtual void OnChangeActivitySound(bool isOn) = 0;
    virtual void OnChangeActivityMusic(bool isOn) = 0;

    AudioSettingsDisplay* _audioSettingsDisplay;

private:
    std::vector<Game::Subscription> _shown;
};

// First colour when on, second when off.
class AudioSettingsImageDisplay final : public AudioSettingsListener {
public:
    AudioSettingsImageDisplay(AudioSettingsDisplay* display, UI::SwitchTwoImageColors* switchImageSpriteSound,
                              UI::SwitchTwoImageColors* switchImageSpriteMusic)
        : AudioSettingsListener(display),
          _switchImageSpriteSound(switchImageSpriteSound),
          _switchImageSpriteMusic(switchImageSpriteMusic) {}

    void Awake() override;

protected:
    void OnChangeActivitySound(bool isOn) override;
    void OnChangeActivityMusic(bool isOn) override;

private:
    UI::SwitchTwoImageColors* _switchImageSpriteSound;
    UI::SwitchTwoImageColors* _switchImageSpriteMusic;
};

class AudioSettingsSwitch final : public AudioSettingsListener {
public:
    AudioSettingsSwitch(AudioSettingsDisplay* display, UI::Switch* switchSound, UI::Switch* switchMusic)
        : AudioSettingsListener(display), _switchSound(switchSound), _switchMusic(switchMusic) {}

    void Awake() override;

protected:
    void OnChangeActivitySound(bool isOn) override;
    void OnChangeActivityMusic(bool isOn) override;

private:
    UI::Switch* _switchSound;
    UI::Switch* _switchMusic;
};

// "Sound: on" and the like, in the chosen language.
class AudioSettingsTextDisplay final : public AudioSettingsListener,
                                       public LocalizationSpace::ILocalizationItem {
public:
    AudioSettingsTextDisplay(AudioSettingsDisplay* display, engine::Text* soundStatusText,
                             engine::Text* musicStatusText)
        : AudioSettingsListener(display),
          _soundStatusText(soundStatusText),
          _musicStatusText(musicStatusText) {}

    void Awake() override;
    // The language changed: both texts again, from the service's current choices.
    void ChangeLocalization() override;

protected:
    void OnChangeActivitySound(bool isOn) override;
    void OnChangeActivityMusic(bool isOn) override;

private:
    static void Render(engine::Text& text, const char* prefix, bool isOn);

    engine::Text* _soundStatusText;
    engine::Text* _musicStatusText;
};

}  // namespace QuelLibrary::Audio
