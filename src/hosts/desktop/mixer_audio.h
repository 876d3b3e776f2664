#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Game::Platform {
class ILog;
}

namespace Game::Desktop {

class MixerAudio;

// The music channel: one clip at a time, streamed by SDL_mixer's music player.
class MixerMusicSource final : public Platform::IAudioSource {
public:
    explicit MixerMusicSource(MixerAudio& audio) : _audio(&audio) {}
    ~MixerMusicSource() override;
    bool Load(const std::string& clip) override;
    void PlayOnce(const std::string& clip) override;
    void PlayLoop(const std::string& clip) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    void Play(const std::string& clip, int loops);
    Mix_Music* Clip(const std::string& clip);
    MixerAudio* _audio;
    std::map<std::string, Mix_Music*> _clips;
    std::set<std::string> _broken;
};

// The effects channel: each play takes a free mixing channel, so sounds overlap.
class MixerEffectsSource final : public Platform::IAudioSource {
public:
    explicit MixerEffectsSource(MixerAudio& audio) : _audio(&audio) {}
    ~MixerEffectsSource() override;
    bool Load(const std::string& clip) override;
    void PlayOnce(const std::string& clip) override;
    void PlayLoop(const std::string& clip) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    void Play(const std::string& clip, int loops);
    Mix_Chunk* Clip(const std::string& clip);
    MixerAudio* _audio;
    std::map<std::string, Mix_Chunk*> _clips;
    std::set<std::string> _broken;
    std::set<int> _channels;
};

// The game's sound through SDL2_mixer. Clips are read from the content folder by their asset
// path; a clip that cannot be read is logged once and stays silent.
class MixerAudio final : public Platform::IAudio {
public:
    // The device, or null (after one log line) when there is none: the game then plays silently.
    static std::unique_ptr<MixerAudio> Open(std::string contentFolder, Platform::ILog& log);
    ~MixerAudio() override;

    Platform::IAudioSource& Music() override { return _music; }
    Platform::IAudioSource& Effects() override { return _effects; }

    // The process is ending: every sound stops and the clips are freed, but the device is left
    // for the process's exit to close. Closing it waits for SDL's audio thread to wake from its
    // sleep of a buffer's length (tens of milliseconds) for nothing.
    void LeaveDeviceForExit();
    bool DeviceLeftForExit() const { return _device.leftForExit; }

    // The clip's file, or nothing for a path that would leave the content folder.
    std::optional<std::string> PathOf(const std::string& clip) const;
    void Broken(const std::string& clip, const std::string& why);

private:
    MixerAudio(std::string contentFolder, Platform::ILog& log)
        : _content(std::move(contentFolder)), _log(&log), _music(*this), _effects(*this) {}

    // Closes the device last, after the sources have freed their clips.
    struct Device {
        Device() = default;
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;
        ~Device();
        bool leftForExit = false;
    };
    Device _device;
    std::string _content;
    Platform::ILog* _log;
    MixerMusicSource _music;
    MixerEffectsSource _effects;
};

}  // namespace Game::Desktop
