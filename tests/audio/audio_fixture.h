/*
 * Gives the audio tests an application wired to fakes, with a recorder in place of the sound
 * output. A test first sets preferences or breaks clips through the fakes, then calls StartAudio,
 * and afterwards reads what the two recorded sources and the stored preferences hold.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "audio/audio.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "support/fake_services.h"
#include "support/recording_audio.h"

namespace AudioTesting {

using QuelLibrary::Audio::Audio;
using QuelLibrary::Audio::AudioContent;
using QuelLibrary::Audio::SoundType;

// An application whose sound output records what it is told; the service is created on
// demand with a small table so each test chooses the stored choices first.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // The output is put in before the application is built, since the application is given the
        // services at that point.
        services.audio = &output;
        app.emplace(services);
    }

    // Two rows share Buy and Claim has none, so lookups can be tested for duplicates and for a
    // missing type.
    static AudioContent Table() {
        return AudioContent{"Audio/Music.wav",
                            true,
                            {{"Audio/Tap.wav", SoundType::Tap},
                             {"Audio/Buy.wav", SoundType::Buy},
                             {"Audio/Other.wav", SoundType::Buy},
                             {"", SoundType::Sell}}};
    }
    Audio& StartAudio(AudioContent content = Table()) {
        return *app->CreateObject("Audio").AddComponent<Audio>(std::move(content));
    }
    // A missing key gives nullopt, which differs from a stored 0.
    std::optional<int> Stored(const std::string& key) const {
        if (!fakes.preferences.HasKey(key)) return std::nullopt;
        return fakes.preferences.GetInt(key);
    }

    Game::Testing::FakeServices fakes;
    Game::Testing::RecordingAudio output;
    Game::Platform::Services services = fakes.Services();
    std::optional<engine::Application> app;
    Game::Testing::RecordingAudioSource& music = output.MusicSource;
    Game::Testing::RecordingAudioSource& effects = output.EffectsSource;
};

}  // namespace AudioTesting
