#pragma once

#include "platform/audio.h"

namespace Game::Platform {

// Sound output for a host with no audio device (servers, CI, a desktop without one): every
// clip "loads" and nothing is ever heard, so nothing is ever playing either.
class SilentAudioSource final : public IAudioSource {
public:
    bool Load(const std::string&) override { return true; }
    void PlayOnce(const std::string&) override {}
    void PlayLoop(const std::string&) override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
};

class SilentAudio final : public IAudio {
public:
    IAudioSource& Music() override { return _music; }
    IAudioSource& Effects() override { return _effects; }

private:
    SilentAudioSource _music;
    SilentAudioSource _effects;
};

}  // namespace Game::Platform
