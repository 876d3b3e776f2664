/*
 * Loads the scene's clips, then plays them through two platform sources, one for music and one for
 * effects. OnAwake picks the sources, with a silent output standing in when the host has none,
 * then reads the stored choices and starts the music. Each toggle flips its flag in memory and
 * then stores it; playback looks only at the flags, not at the store. Until OnAwake has run, the
 * source pointers are null and the play methods do nothing.
 */
#include "audio/audio.h"

#include <algorithm>

#include "platform/services.h"
#include "platform/silent_audio.h"

namespace QuelLibrary::Audio {

Audio::Audio(AudioContent content)
    : _listDataAudioClipTypeSounds(std::move(content.Sounds)),
      _musicClip(std::move(content.MusicClip)),
      _loopMusic(content.LoopMusic) {}

Audio::~Audio() = default;

void Audio::OnAwake() {
    Game::Platform::IAudio* output = Services().audio;
    if (output == nullptr) {
        _silent = std::make_unique<Game::Platform::SilentAudio>();
        output = _silent.get();
    }
    _audioSourceSound = &output->Effects();
    _audioSourceMusic = &output->Music();
    // Needs both sources set, since LoadClips dereferences them without a check.
    LoadClips();

    _audioActivitySettings.emplace(Services().preferences);
    // The stored choices must replace the default true flags before PlayMusic runs, or music the
    // player turned off would start.
    _isPlaySound = _audioActivitySettings->GetStatusSound();
    _isPlayMusic = _audioActivitySettings->GetStatusMusic();
    PlayMusic();
}

void Audio::LoadClips() {
    Game::Platform::ILog* log = Services().log;
    auto load = [log](Game::Platform::IAudioSource& source, const AudioClip& clip) {
        if (clip.empty()) return;
        if (!source.Load(clip) && log != nullptr) log->Write("Audio: cannot read " + clip);
    };
    load(*_audioSourceMusic, _musicClip);
    std::vector<AudioClip> seen;
    for (const DataAudioClipTypeSound& entry : _listDataAudioClipTypeSounds) {
        // Several sound types may share one clip; it is read, and a failure logged, once.
        if (std::find(seen.begin(), seen.end(), entry.AudioClip) != seen.end()) continue;
        seen.push_back(entry.AudioClip);
        load(*_audioSourceSound, entry.AudioClip);
    }
}

void Audio::PlayMusic() {
    if (_audioSourceMusic == nullptr) return;
    if (!_isPlayMusic) {
        _audioSourceMusic->Stop();
        return;
    }
    if (_musicClip.empty() || _audioSourceMusic->IsPlaying()) return;
    if (_loopMusic)
        _audioSourceMusic->PlayLoop(_musicClip);
    else
        _audioSourceMusic->PlayOnce(_musicClip);
}

void Audio::PlaySound(SoundType typeSound) {
    if (!_isPlaySound) return;
    const auto entry =
        std::find_if(_listDataAudioClipTypeSounds.begin(), _listDataAudioClipTypeSounds.end(),
                     [typeSound](const DataAudioClipTypeSound& row) { return row.Type == typeSound; });
    if (entry == _listDataAudioClipTypeSounds.end()) return;
    PlaySound(entry->AudioClip);
}

void Audio::PlaySound(const AudioClip& audioClip) {
    if (!_isPlaySound || audioClip.empty() || _audioSourceSound == nullptr) return;
    _audioSourceSound->PlayOnce(audioClip);
}

void Audio::ChangeStatusMusic() {
    _isPlayMusic = !_isPlayMusic;
    if (_audioActivitySettings) _audioActivitySettings->ChangeStatusMusic(_isPlayMusic);
    PlayMusic();
}

void Audio::ChangeStatusSound() {
    _isPlaySound = !_isPlaySound;
    if (_audioActivitySettings) _audioActivitySettings->ChangeStatusSound(_isPlaySound);
}

}  // namespace QuelLibrary::Audio
