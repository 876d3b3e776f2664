#pragma once

#include <string>

namespace Game::Platform {

// One playback channel of the platform's mixer. Clips are named by their asset path relative
// to the content root, with the extension ("Audio/Tap.wav"); a source loads a clip the first
// time it is needed and keeps it for the rest of the run.
class IAudioSource {
public:
    virtual ~IAudioSource() = default;
    // Reads the clip now, so a missing or broken file shows up at start rather than on the
    // first tap. False when it cannot be read; playing such a clip later does nothing.
    virtual bool Load(const std::string& clip) = 0;
    // Plays the clip once from its beginning. On the effects source several clips (or the same
    // one twice) overlap; on the music source it replaces what was playing.
    virtual void PlayOnce(const std::string& clip) = 0;
    // Plays the clip from its beginning and repeats it until stopped.
    virtual void PlayLoop(const std::string& clip) = 0;
    // Stops everything this source plays; the next play starts from the clip's beginning.
    virtual void Stop() = 0;
    // True while anything started on this source is still sounding.
    virtual bool IsPlaying() const = 0;
};

// The platform's sound output: a source for the music and one for the sound effects.
class IAudio {
public:
    virtual ~IAudio() = default;
    virtual IAudioSource& Music() = 0;
    virtual IAudioSource& Effects() = 0;
};

}  // namespace Game::Platform
