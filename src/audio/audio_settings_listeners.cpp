/*
 * Draws the sound and music states as pictures, switches or localized texts. The base class
 * subscribes in OnShow and forwards both events of the presenter to virtual methods, which each
 * view overrides to draw. Awake passes the pointers through UI::Required, and the later methods
 * use them with no null check, so Awake has to run first. The text view also redraws outside those
 * events, when the language changes.
 */
#include "audio/audio_settings_listeners.h"

#include <string>

#include "audio/audio.h"
#include "audio/audio_settings_display.h"
#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "ui/required.h"
#include "ui/switch.h"
#include "ui/switch_two_entities.h"

namespace QuelLibrary::Audio {

void AudioSettingsListener::OnShow() {
    _shown.push_back(_audioSettingsDisplay->OnChangeActivitySound.Subscribe(
        [this](bool on) { OnChangeActivitySound(on); }));
    _shown.push_back(_audioSettingsDisplay->OnChangeActivityMusic.Subscribe(
        [this](bool on) { OnChangeActivityMusic(on); }));
}

void AudioSettingsListener::OnHide() {
    // Dropping the subscriptions ends the forwarding; if they were kept, the next OnShow would add
    // a second pair and each change would be drawn twice.
    _shown.clear();
}

void AudioSettingsImageDisplay::Awake() {
    UI::Required(_audioSettingsDisplay, *this, "AudioSettingsImageDisplay", "audio settings display");
    UI::Required(_switchImageSpriteSound, *this, "AudioSettingsImageDisplay", "sound picture");
    UI::Required(_switchImageSpriteMusic, *this, "AudioSettingsImageDisplay", "music picture");
}
void AudioSettingsImageDisplay::OnChangeActivitySound(bool isOn) {
    _switchImageSpriteSound->TrySwitch(isOn);
}
void AudioSettingsImageDisplay::OnChangeActivityMusic(bool isOn) {
    _switchImageSpriteMusic->TrySwitch(isOn);
}

void AudioSettingsSwitch::Awake() {
    UI::Required(_audioSettingsDisplay, *this, "AudioSettingsSwitch", "audio settings display");
    UI::Required(_switchSound, *this, "AudioSettingsSwitch", "sound switch");
    UI::Required(_switchMusic, *this, "AudioSettingsSwitch", "music switch");
}
void AudioSettingsSwitch::OnChangeActivitySound(bool isOn) {
    _switchSound->TrySetState(isOn);
}
void AudioSettingsSwitch::OnChangeActivityMusic(bool isOn) {
    _switchMusic->TrySetState(isOn);
}

void AudioSettingsTextDisplay::Awake() {
    UI::Required(_audioSettingsDisplay, *this, "AudioSettingsTextDisplay", "audio settings display");
    UI::Required(_soundStatusText, *this, "AudioSettingsTextDisplay", "sound status text");
    UI::Required(_musicStatusText, *this, "AudioSettingsTextDisplay", "music status text");
}
void AudioSettingsTextDisplay::OnChangeActivitySound(bool isOn) {
    Render(*_soundStatusText, "SOUND.", isOn);
}
void AudioSettingsTextDisplay::OnChangeActivityMusic(bool isOn) {
    Render(*_musicStatusText, "MUSIC.", isOn);
}

void AudioSettingsTextDisplay::ChangeLocalization() {
    const Audio* audio = _audioSettingsDisplay->Service();
    // Without a service there is no state to show, so both texts stay as they are.
    if (audio == nullptr) return;
    OnChangeActivitySound(audio->IsPlaySound());
    OnChangeActivityMusic(audio->IsPlayMusic());
}

void AudioSettingsTextDisplay::Render(engine::Text& text, const char* prefix, bool isOn) {
    const LocalizationSpace::Localization* localization = LocalizationSpace::Localization::Instance();
    if (localization == nullptr) return;
    // The key joins prefix and state: "SOUND." looks up "SOUND.ON" when isOn is true and
    // "SOUND.OFF" when it is false.
    text.SetText(localization->GetValue(std::string(prefix) + (isOn ? "ON" : "OFF")));
}

}  // namespace QuelLibrary::Audio
