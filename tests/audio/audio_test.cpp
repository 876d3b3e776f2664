/*
 * Checks the audio service through the recorded music and effects sources, and the stored choices
 * on their own. Music is a single looping track that follows its choice at once, while effects are
 * looked up by type or path and only started if sound is on. Both choices are read when the
 * service starts, so a test that needs other values stores them before StartAudio. The last two
 * tests use the settings class directly, without an application.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/audio_activity_settings.h"
#include "audio_fixture.h"

namespace {

using namespace AudioTesting;
using Clips = std::vector<std::string>;

// Nothing is stored beforehand, so the two ones found afterwards were written by the start itself.
TEST_F(AudioTest, FirstRunStoresBothChoicesAsOnAndStartsTheLoopingMusic) {
    Audio& audio = StartAudio();
    EXPECT_EQ(1, Stored("Sound"));
    EXPECT_EQ(1, Stored("Music"));
    EXPECT_TRUE(audio.IsPlaySound());
    EXPECT_TRUE(audio.IsPlayMusic());
    EXPECT_EQ(Clips{"Audio/Music.wav"}, music.Played);
    EXPECT_TRUE(music.Looping);
}

TEST_F(AudioTest, StoredMusicOffKeepsItSilentUntilTurnedOnWhichStartsItAndStoresOne) {
    fakes.preferences.SetInt("Music", 0);
    Audio& audio = StartAudio();
    EXPECT_FALSE(audio.IsPlayMusic());
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.Played.empty());

    audio.ChangeStatusMusic();
    EXPECT_TRUE(audio.IsPlayMusic());
    EXPECT_EQ(1, Stored("Music"));
    EXPECT_EQ(Clips{"Audio/Music.wav"}, music.Played);
    // The new choice must also be saved, not just set, hence the count of saves.
    EXPECT_GE(fakes.preferences.SaveCount, 1);
}

TEST_F(AudioTest, MusicOffStopsTheTrackAndOnAgainStartsItFromTheBeginning) {
    Audio& audio = StartAudio();
    audio.ChangeStatusMusic();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(0, Stored("Music"));
    audio.ChangeStatusMusic();
    EXPECT_TRUE(music.IsPlaying());
    // Stopped once, then started anew: the source plays a started clip from its beginning.
    EXPECT_EQ(1, music.StopCount);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((Clips{"Audio/Music.wav", "Audio/Music.wav"}), music.Played);
}

// The start has already begun the track, so both calls find it playing; the single entry shows
// that neither started it anew.
TEST_F(AudioTest, PlayMusicNeverRestartsAPlayingTrack) {
    Audio& audio = StartAudio();
    audio.PlayMusic();
    audio.PlayMusic();
    EXPECT_EQ(Clips{"Audio/Music.wav"}, music.Played);
    EXPECT_EQ(0, music.StopCount);
}

// Played lists what was started and Sounding what is still heard. Tap starts before the switch and
// stays in both, while the later calls, one by type and one by path, add nothing.
TEST_F(AudioTest, SoundsOffSilencesLaterSoundsWithoutCuttingOneThatPlays) {
    Audio& audio = StartAudio();
    audio.PlaySound(SoundType::Tap);
    audio.ChangeStatusSound();
    EXPECT_EQ(0, Stored("Sound"));
    audio.PlaySound(SoundType::Buy);
    audio.PlaySound(std::string("Audio/Tap.wav"));
    EXPECT_EQ(Clips{"Audio/Tap.wav"}, effects.Played);
    EXPECT_EQ(Clips{"Audio/Tap.wav"}, effects.Sounding);
    EXPECT_EQ(0, effects.StopCount);
    // The music is a separate choice.
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, ASoundTypePlaysTheClipOfItsFirstTableRowOrNothing) {
    struct Case {
        SoundType type;
        Clips played;
    };
    const std::vector<Case> cases{
        {SoundType::Tap, {"Audio/Tap.wav"}},
        {SoundType::Buy, {"Audio/Buy.wav"}},  // the first of two rows
        {SoundType::Sell, {}},                // a row without a clip
        {SoundType::Claim, {}},               // no row at all
        {SoundType::Null, {}},
    };
    Audio& audio = StartAudio();
    for (const Case& c : cases) {
        // The recorder keeps adding to its list, so it is emptied to leave only this case's clip.
        effects.Played.clear();
        audio.PlaySound(c.type);
        EXPECT_EQ(c.played, effects.Played) << static_cast<int>(c.type);
    }
}

TEST_F(AudioTest, EffectsOverlapEvenForTheSameClip) {
    Audio& audio = StartAudio();
    audio.PlaySound(SoundType::Tap);
    audio.PlaySound(SoundType::Tap);
    EXPECT_EQ((Clips{"Audio/Tap.wav", "Audio/Tap.wav"}), effects.Sounding);
}

// The clip must be marked as broken before the start, since that is when clips are read. Buy
// fails, yet Other after it is still loaded, so one bad clip does not end the loading.
TEST_F(AudioTest, EveryClipIsReadAtStartOnceAndAnUnreadableOneIsLogged) {
    effects.Broken = {"Audio/Buy.wav"};
    StartAudio();
    EXPECT_EQ(Clips{"Audio/Music.wav"}, music.Loaded);
    EXPECT_EQ((Clips{"Audio/Tap.wav", "Audio/Buy.wav", "Audio/Other.wav"}), effects.Loaded);
    EXPECT_EQ(std::vector<std::string>{"Audio: cannot read Audio/Buy.wav"}, fakes.log.Lines);
}

TEST_F(AudioTest, WithoutASoundOutputEverythingIsSilentAndStillWorks) {
    services.audio = nullptr;
    // Building the application again replaces the one from the fixture, which was given the
    // recorder.
    app.emplace(services);
    Audio& audio = StartAudio();
    audio.PlaySound(SoundType::Tap);
    // Two changes take music from on to off and back to on, so the choice still works with nothing
    // to play it.
    audio.ChangeStatusMusic();
    audio.ChangeStatusMusic();
    EXPECT_TRUE(audio.IsPlayMusic());
    EXPECT_TRUE(music.Played.empty());
    EXPECT_TRUE(effects.Played.empty());
}

// The stored number comes from outside the class, so values it never writes itself, such as 2 or
// -1, must have a meaning too.
TEST(AudioActivitySettingsTest, AnyStoredValueButZeroReadsAsOn) {
    struct Case {
        int stored;
        bool on;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, true}, Case{7, true}}) {
        Game::Testing::MemoryPreferences preferences;
        preferences.SetInt("Music", c.stored);
        preferences.SetInt("Sound", c.stored);
        QuelLibrary::Audio::AudioActivitySettings settings(&preferences);
        EXPECT_EQ(c.on, settings.GetStatusMusic()) << c.stored;
        EXPECT_EQ(c.on, settings.GetStatusSound()) << c.stored;
        // Reading never rewrites a stored value.
        EXPECT_EQ(c.stored, preferences.GetInt("Music"));
    }
}

TEST(AudioActivitySettingsTest, WritesOneForOnAndZeroForOff) {
    Game::Testing::MemoryPreferences preferences;
    QuelLibrary::Audio::AudioActivitySettings settings(&preferences);
    settings.ChangeStatusSound(false);
    settings.ChangeStatusMusic(true);
    // The fallback of -5 would show up if the key had not been written; a fallback of 0 would hide
    // that for Sound.
    EXPECT_EQ(0, preferences.GetInt("Sound", -5));
    EXPECT_EQ(1, preferences.GetInt("Music", -5));
    EXPECT_FALSE(settings.GetStatusSound());
}

}  // namespace
