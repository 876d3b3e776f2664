/*
 * Runs the mixer-backed audio through its states: open, failed to open, and still pending while
 * the sound library loads. Each test picks an SDL driver through the environment, opens the audio
 * with a log held in memory, then checks what the two sources report as playing and how many lines
 * were logged. The audio object is released before SDL is shut down.
 */
#include "hosts/desktop/mixer_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "hosts/desktop/mixer_library.h"
#include "support/content_dir.h"
#include "support/memory_log.h"

namespace Game::Desktop {
namespace {

// SDL's dummy audio driver: a device that plays into nothing, as on a build server.
TEST(MixerAudio, PlaysTheShippedClipsAndRefusesMissingOnesWithOneLogLine) {
    // Set before the audio is opened, because SDL reads the variable when its audio subsystem
    // starts; the 1 replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    Testing::MemoryLog log;
    auto audio = MixerAudio::Open(Testing::ContentDir(), log);
    audio->WaitUntilOpen();
    ASSERT_TRUE(audio->IsOpen()) << (log.Lines.empty() ? "" : log.Lines[0]);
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
    // Loading and then playing the missing clip adds one line between them, and the path leading
    // out of the content folder adds the other.
    EXPECT_EQ(log.Lines.size(), 2u) << "each bad clip is named once";
    EXPECT_TRUE(log.Contains("Audio/Nothing.wav"));
    audio.reset();
    SDL_Quit();
}

TEST(MixerAudio, NoDeviceMeansSilenceAfterOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    Testing::MemoryLog log;
    auto audio = MixerAudio::Open(Testing::ContentDir(), log);
    audio->WaitUntilOpen();
    EXPECT_FALSE(audio->IsOpen());
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("no audio device"), std::string::npos);
    audio->Music().PlayLoop("Audio/Music.wav");
    EXPECT_FALSE(audio->Music().IsPlaying());
    audio.reset();
    // The environment belongs to the whole process, so the failing driver name must not stay
    // behind for a later test.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Quit();
}

// The window shows its first frame before the sound library is there: what the game asks of
// the sources meanwhile is done when the device opens, and a missing clip is named at once.
TEST(MixerAudio, WhatIsAskedBeforeTheDeviceOpensIsDoneWhenItOpens) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
    Testing::MemoryLog log;
    auto audio = MixerAudio::Open(Testing::ContentDir(), log);
    if (!MixerOpenedAtRunTime()) GTEST_SKIP() << "the library is linked: the device opens at once";
    ASSERT_TRUE(audio->IsPending());
    EXPECT_TRUE(audio->Music().Load("Audio/Music.wav"));
    EXPECT_FALSE(audio->Effects().Load("Audio/Nothing.wav"));
    EXPECT_EQ(log.Lines.size(), 1u);
    audio->Music().PlayLoop("Audio/Music.wav");
    EXPECT_TRUE(audio->Music().IsPlaying()) << "the music is meant to play";
    audio->Effects().PlayOnce("Audio/Tap.wav");
    EXPECT_FALSE(audio->Effects().IsPlaying()) << "a single tap is not kept to sound late";
    // The stop has to cancel both loops asked for so far, leaving just the tap loop requested
    // after it to start when the device opens.
    audio->Effects().PlayLoop("Audio/Tap.wav");
    audio->Effects().PlayLoop("Audio/Buy.wav");
    audio->Effects().Stop();
    audio->Effects().PlayLoop("Audio/Tap.wav");
    EXPECT_TRUE(audio->Effects().IsPlaying());

    // Polled after each frame, as the host does: the device opens once the library is there.
    for (int frame = 0; frame < 100000 && audio->IsPending(); ++frame) {
        audio->Poll();
        // The first pass only yields and later ones wait at least a millisecond, so the frame
        // limit gives a slow load well over a minute yet still ends the loop.
        SDL_Delay(frame == 0 ? 0 : 1);
    }
    ASSERT_TRUE(audio->IsOpen()) << (log.Lines.size() > 1 ? log.Lines[1] : "");
    EXPECT_TRUE(audio->Music().IsPlaying());
    EXPECT_TRUE(audio->Effects().IsPlaying());
    audio->Effects().Stop();
    EXPECT_FALSE(audio->Effects().IsPlaying()) << "only the looped tap was started, and it stopped";
    audio->Music().Stop();
    EXPECT_FALSE(audio->Music().IsPlaying());
    EXPECT_EQ(log.Lines.size(), 1u);
    audio.reset();
    SDL_Quit();
}

TEST(MixerLibrary, AMissingLibraryIsNamedInsteadOfPlaying) {
    if (!MixerOpenedAtRunTime()) GTEST_SKIP() << "the library is linked";
    std::string error;
    EXPECT_EQ(OpenMixerLibrary("libchainworks-no-such-mixer.so.0", error), nullptr);
    EXPECT_NE(error.find("libchainworks-no-such-mixer.so.0"), std::string::npos) << error;
}

}  // namespace
}  // namespace Game::Desktop
