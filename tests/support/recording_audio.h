#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace Game::Testing {

// An audio source that writes down what it was asked to do. A clip "sounds" until the test
// calls Finish(), so a test can tell a cut sound from one that was left to end.
class RecordingAudioSource final : public Platform::IAudioSource {
public:
    bool Load(const std::string& clip) override {
        Loaded.push_back(clip);
        return !Broken.contains(clip);
    }
    void PlayOnce(const std::string& clip) override {
        Played.push_back(clip);
        Sounding.push_back(clip);
        Looping = false;
    }
    void PlayLoop(const std::string& clip) override {
        Played.push_back(clip);
        Sounding = {clip};
        Looping = true;
    }
    void Stop() override {
        ++StopCount;
        Sounding.clear();
        Looping = false;
    }
    bool IsPlaying() const override { return !Sounding.empty(); }

    // Every sound started so far has come to its natural end.
    void Finish() { Sounding.clear(); }

    std::vector<std::string> Loaded;
    std::vector<std::string> Played;
    std::vector<std::string> Sounding;
    std::set<std::string> Broken;
    bool Looping = false;
    int StopCount = 0;
};

class RecordingAudio final : public Platform::IAudio {
public:
    Platform::IAudioSource& Music() override { return MusicSource; }
    Platform::IAudioSource& Effects() override { return EffectsSource; }

    RecordingAudioSource MusicSource;
    RecordingAudioSource EffectsSource;
};

}  // namespace Game::Testing
