/*
 * Checks how the sound table is turned into AudioContent, from the shipped file, from faulty
 * tables held in memory and with no assets at all. Good input is compared field by field. Faulty
 * input must raise a SceneContentError that carries the file and the exact field, while a null
 * asset source gives empty content instead of an error.
 */
#include "scenes/sound_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/directory_assets.h"
#include "scenes/scene_content_error.h"
#include "support/content_dir.h"
#include "support/memory_assets.h"

namespace {

using Game::Scenes::LoadSoundContent;
using Game::Scenes::SceneContentError;
using QuelLibrary::Audio::SoundType;

TEST(SoundContentTest, TheShippedTableGivesEveryKindOfSoundAFileAndLoopsTheMusic) {
    const Game::Platform::DirectoryAssets assets(Game::Testing::ContentDir());
    const QuelLibrary::Audio::AudioContent content = LoadSoundContent(&assets);
    EXPECT_EQ("Audio/Music.wav", content.MusicClip);
    EXPECT_TRUE(content.LoopMusic);
    std::vector<SoundType> kinds;
    for (const auto& row : content.Sounds) kinds.push_back(row.Type);
    // The comparison covers order as well as content, so adding, removing or moving a row in the
    // shipped table means updating this list.
    EXPECT_EQ(
        (std::vector<SoundType>{SoundType::Tap, SoundType::Buy, SoundType::Sell, SoundType::Claim,
                                SoundType::WindowOpen, SoundType::WindowClose, SoundType::ResearchDone}),
        kinds);
}

TEST(SoundContentTest, AFaultyTableNamesTheFieldAtFault) {
    struct Case {
        std::string sounds;
        std::string field;
    };
    // Indexes count from zero and a duplicate is blamed on the later row, so the second Tap gives
    // Sounds[1].Type. A table of the wrong shape has no row to name and reports plain Sounds.
    const std::vector<Case> cases{
        {R"([{"Type": "Tapp", "Clip": "Audio/Tap.wav"}])", "Sounds[0].Type"},
        {R"([{"Type": "Tap", "Clip": "Audio/Missing.wav"}])", "Sounds[0].Clip"},
        {R"([{"Type": "Tap", "Clip": "Audio/Tap.wav"}, {"Type": "Tap", "Clip": "Audio/Tap.wav"}])",
         "Sounds[1].Type"},
        {R"([{"Type": "Tap"}])", "Sounds[0].Clip"},
        {R"({"Tap": "Audio/Tap.wav"})", "Sounds"},
    };
    for (const Case& c : cases) {
        Game::Testing::MemoryAssets assets;
        assets.Texts["Audio/Tap.wav"] = "RIFF";
        assets.Texts["Audio/Music.wav"] = "RIFF";
        // The music entry is valid and its clip exists, which leaves the spliced-in Sounds value
        // as the only possible fault.
        assets.Texts["Scenes/Sounds.json"] =
            R"({"Music": {"Clip": "Audio/Music.wav", "Loop": true}, "Sounds": )" + c.sounds + "}";
        try {
            LoadSoundContent(&assets);
            // This failure is not fatal, so the remaining cases still run after a table is wrongly
            // accepted.
            ADD_FAILURE() << "accepted " << c.sounds;
        } catch (const SceneContentError& error) {
            EXPECT_EQ("Scenes/Sounds.json", error.File());
            EXPECT_EQ(c.field, error.Field()) << error.what();
        }
    }
}

TEST(SoundContentTest, AHostWithoutContentHasNoSounds) {
    const QuelLibrary::Audio::AudioContent content = LoadSoundContent(nullptr);
    EXPECT_TRUE(content.MusicClip.empty());
    EXPECT_TRUE(content.Sounds.empty());
}

}  // namespace
