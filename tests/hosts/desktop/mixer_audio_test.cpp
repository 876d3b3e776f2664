/*
 * Plays the game's sound clips through SDL's mixer and checks what is logged when a clip or the
 * device is not there. Both tests choose the audio driver through the environment, open the audio
 * and count the log lines.
 */
#include "hosts/desktop/mixer_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/content_dir.h"
#include "support/memory_log.h"

namespace Game::Desktop {
namespace {

// SDL's dummy audio driver: a device that plays into nothing, as on a build server.
TEST(MixerAudio, PlaysTheShippedClipsAndRefusesMissingOnesWithOneLogLine) {
    // SDL_Init(0) starts no subsystem, so the driver is picked later, when the audio opens; the
    // variable has to be set by then.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    Testing::MemoryLog log;
    auto audio = MixerAudio::Open(Testing::ContentDir(), log);
    ASSERT_NE(audio, nullptr) << (log.Lines.empty() ? "" : log.Lines[0]);
    EXPECT_TRUE(audio->Effects().Load("Audio/Tap.wav"));
    EXPECT_TRUE(audio->Music().Load("Audio/Music.wav"));
    audio->Effects().PlayOnce("Audio/Tap.wav");
    audio->Effects().PlayOnce("Audio/Tap.wav");
    EXPECT_TRUE(audio->Effects().IsPlaying()) << "two taps overlap on the effects source";
    audio->Effects().Stop();
    EXPECT_FALSE(audio->Effects().IsPlaying());
    audio->Music().PlayLoop("Audio/Music.wav");
    EXPECT_TRUE(audio->Music().IsPlaying());
    audio->Music().Stop();
    EXPECT_FALSE(audio->Music().IsPlaying());

    EXPECT_FALSE(audio->Effects().Load("Audio/Nothing.wav"));
    audio->Effects().PlayOnce("Audio/Nothing.wav");
    EXPECT_FALSE(audio->Effects().Load("../../etc/passwd"));
    // Three bad calls give two lines: playing the missing clip after its failed load adds none,
    // and the path outside the content folder adds the second.
    EXPECT_EQ(log.Lines.size(), 2u) << "each bad clip is named once";
    EXPECT_TRUE(log.Contains("Audio/Nothing.wav"));
    audio.reset();
    SDL_Quit();
}

TEST(MixerAudio, NoDeviceMeansSilenceAfterOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    Testing::MemoryLog log;
    EXPECT_EQ(MixerAudio::Open(Testing::ContentDir(), log), nullptr);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("no audio device"), std::string::npos);
    // The environment belongs to the process, so the working driver is put back for tests that run
    // after this one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Quit();
}

}  // namespace
}  // namespace Game::Desktop
