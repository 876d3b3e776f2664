#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "audio/audio_activity_settings.h"
#include "audio/data_audio_clip_type_sound.h"
#include "engine/common/singleton.h"

namespace Game::Platform {
class IAudio;
class IAudioSource;
}  // namespace Game::Platform

namespace QuelLibrary::Audio {

// What the scene gives the audio service: the music and the sound table.
struct AudioContent {
    AudioClip MusicClip;
    bool LoopMusic = true;
    std::vector<DataAudioClipTypeSound> Sounds;
};

// The game's music and sound effects, and the player's choice to hear them. One for the run:
// it lives on the splash scene's persistent object.
class Audio final : public Common::Singleton<Audio> {
public:
    // An instance created on demand (no scene content) knows no music and no sounds.
    Audio() = default;
    explicit Audio(AudioContent content);
    ~Audio() override;

    bool IsPlayMusic() const { return _isPlayMusic; }
    bool IsPlaySound() const { return _isPlaySound; }

    // Brings the music in line with IsPlayMusic: stops it when off, starts it when on and
    // not playing (a playing track is never restarted).
    void PlayMusic();
    // The clip of the first table entry of that type, once; nothing without one.
    void PlaySound(SoundType typeSound);
    void PlaySound(const AudioClip& audioClip);
    // Flip a choice and store it. Music stops or starts at once; sounds already playing
    // when effects are turned off finish.
    void ChangeStatusMusic();
    void ChangeStatusSound();

protected:
    void OnAwake() override;

private:
    // Asks the platform to read every clip now, so a missing file is logged at start, once.
    void LoadClips();

    Game::Platform::IAudioSource* _audioSourceSound = nullptr;
    Game::Platform::IAudioSource* _audioSourceMusic = nullptr;
    std::vector<DataAudioClipTypeSound> _listDataAudioClipTypeSounds;
    bool _isPlayMusic = true;
    bool _isPlaySound = true;
    std::optional<AudioActivitySettings> _audioActivitySettings;

    AudioClip _musicClip;
    bool _loopMusic = true;
    // Used when the host has no sound output, so the rest of the game never checks.
    std::unique_ptr<Game::Platform::IAudio> _silent;
};

}  // namespace QuelLibrary::Audio
