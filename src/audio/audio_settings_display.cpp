/*
 * Turns clicks on the two buttons into changes of the audio service and tells listeners the
 * result. Awake subscribes to the clicks and fetches the service; OnShow only marks the first
 * notification as pending, and the next Update sends it. Later notifications come from the toggles
 * alone.
 */
#include "audio/audio_settings_display.h"

#include "audio/audio.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "ui/required.h"

namespace QuelLibrary::Audio {

void AudioSettingsDisplay::Awake() {
    _clicks.push_back(UI::Required(_switchSoundButton, *this, "AudioSettingsDisplay", "sound button")
                          .OnClick.Subscribe([this] { ToggleSound(); }));
    _clicks.push_back(UI::Required(_switchMusicButton, *this, "AudioSettingsDisplay", "music button")
                          .OnClick.Subscribe([this] { ToggleMusic(); }));
    _audio = Audio::Instance();
}

void AudioSettingsDisplay::OnShow() {
    if (!_notifiedOnce) _firstShowPending = true;
}

void AudioSettingsDisplay::Update(float) {
    if (!_firstShowPending) return;
    _firstShowPending = false;
    _notifiedOnce = true;
    if (_audio == nullptr) return;
    OnChangeActivitySound.Invoke(_audio->IsPlaySound());
    OnChangeActivityMusic.Invoke(_audio->IsPlayMusic());
}

void AudioSettingsDisplay::ToggleSound() {
    if (_audio == nullptr) return;
    _audio->ChangeStatusSound();
    // Sends the flag read back from the service after the flip, so listeners show what the service
    // holds.
    OnChangeActivitySound.Invoke(_audio->IsPlaySound());
}

void AudioSettingsDisplay::ToggleMusic() {
    if (_audio == nullptr) return;
    _audio->ChangeStatusMusic();
    OnChangeActivityMusic.Invoke(_audio->IsPlayMusic());
}

}  // namespace QuelLibrary::Audio
