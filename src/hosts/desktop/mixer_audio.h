#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Game::Platform {
class ILog;
}

namespace Game::Desktop {

struct MixerLibrary;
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
    // The device has just opened: reads the clips asked for and starts what should be playing.
    void DeviceOpened();

private:
    void Play(const std::string& clip, int loops);
    Mix_Music* Clip(const std::string& clip);
    MixerAudio* _audio;
    std::map<std::string, Mix_Music*> _clips;
    std::set<std::string> _broken;
    // Before the device opens: the clips asked for, and what should be playing (clip, loops).
    std::vector<std::string> _asked;
    std::optional<std::pair<std::string, int>> _meantToPlay;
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
    // The device has just opened: reads the clips asked for and starts the loops asked for.
    void DeviceOpened();

private:
    void Play(const std::string& clip, int loops);
    Mix_Chunk* Clip(const std::string& clip);
    MixerAudio* _audio;
    std::map<std::string, Mix_Chunk*> _clips;
    std::set<std::string> _broken;
    std::set<int> _channels;
    // Before the device opens: the clips asked for and the loops to start. A single play asked
    // for then is not kept: it would sound late, after what it went with.
    std::vector<std::string> _asked;
    std::vector<std::string> _loops;
};

// The game's sound through SDL2_mixer. Clips are read from the content folder by their asset
// path; a clip that cannot be read is logged once and stays silent.
//
// Where the library is opened at run time (see mixer_library.h) the device opens a few frames
// after the window's first one: the host calls Poll after every frame, the first call starts
// opening the library on a worker, and a later one opens the device once it is there. What the
// game asked of the sources meanwhile (clips to read, the music to play, looping effects) is
// done as the device opens. Where the library is linked the device opens at once.
class MixerAudio final : public Platform::IAudio {
public:
    // The sound output; it plays silently (after one log line) when there is no device.
    static std::unique_ptr<MixerAudio> Open(std::string contentFolder, Platform::ILog& log);
    ~MixerAudio() override;

    Platform::IAudioSource& Music() override { return _music; }
    Platform::IAudioSource& Effects() override { return _effects; }

    // Called after each frame: starts opening the library, then opens the device once it is
    // there; cheap when there is nothing to do.
    void Poll();
    // Waits for the library and opens the device (or settles on silence).
    void WaitUntilOpen();
    // The device is open and playing.
    bool IsOpen() const { return _state == State::Open; }
    // Still waiting for the library.
    bool IsPending() const { return _state == State::Pending; }

    // The process is ending: every sound stops and the clips are freed, but the device is left
    // for the process's exit to close. Closing it waits for SDL's audio thread to wake from its
    // sleep of a buffer's length (tens of milliseconds) for nothing.
    void LeaveDeviceForExit();
    bool DeviceLeftForExit() const { return _device.leftForExit; }

    // The clip's file, or nothing for a path that would leave the content folder.
    std::optional<std::string> PathOf(const std::string& clip) const;
    void Broken(const std::string& clip, const std::string& why);
    const MixerLibrary& Mix() const { return *_device.mix; }

private:
    enum class State { Pending, Open, Silent };

    MixerAudio(std::string contentFolder, Platform::ILog& log)
        : _content(std::move(contentFolder)), _log(&log), _music(*this), _effects(*this) {}
    void OpenDevice();

    // Closes the device last, after the sources have freed their clips.
    struct Device {
        Device() = default;
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;
        ~Device();
        const MixerLibrary* mix = nullptr;
        bool open = false;
        bool leftForExit = false;
    };
    Device _device;
    State _state = State::Pending;
    bool _libraryAsked = false;
    std::string _content;
    Platform::ILog* _log;
    MixerMusicSource _music;
    MixerEffectsSource _effects;
};

}  // namespace Game::Desktop
