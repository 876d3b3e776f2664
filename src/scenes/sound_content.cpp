/*
 * Reads the sound table from JSON, checking each entry as it goes. The list of audio files is
 * fetched once; Clip checks the music and each row against it, while Type turns a kind's name into
 * its enum value. A bad field ends the load, so no half-filled content is returned.
 */
#include "scenes/sound_content.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "scenes/scene_file.h"

namespace Game::Scenes {

namespace {

using QuelLibrary::Audio::SoundType;

// The name must equal a listed path in full, and the binary search is right only while the list is
// sorted.
std::string Clip(const SceneField& field, const std::vector<std::string>& files) {
    std::string clip = field.String();
    if (!std::binary_search(files.begin(), files.end(), clip))
        field.Fail(fmt::format("no audio file \"{}\" under content/", clip));
    return clip;
}

// Exactly one of the known names; a misspelt kind must not quietly become "no sound".
SoundType Type(const SceneField& field) {
    const std::string name = field.String();
    const auto& names = EnumNames<SoundType>::names;
    // The position is the value: names[2] gives SoundType 2, so the table must follow the enum's
    // order.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<SoundType>(i);
    field.Fail(fmt::format("\"{}\" is not a kind of sound", name));
}

}  // namespace

QuelLibrary::Audio::AudioContent LoadSoundContent(const Platform::IAssets* assets) {
    QuelLibrary::Audio::AudioContent content;
    if (assets == nullptr) return content;
    const SceneFile file(*assets, "Scenes/Sounds.json");
    const SceneField root = file.Root();
    const std::vector<std::string> files = assets->List("Audio");  // sorted by path

    const SceneField music = root["Music"];
    content.MusicClip = Clip(music["Clip"], files);
    content.LoopMusic = music["Loop"].Bool();

    const SceneField sounds = root["Sounds"];
    std::set<SoundType> seen;
    for (std::size_t i = 0; i < sounds.Size(); ++i) {
        const SceneField row = sounds[i];
        const SoundType type = Type(row["Type"]);
        // A kind already in the set is refused before its row is added.
        if (!seen.insert(type).second) row["Type"].Fail("named twice");
        content.Sounds.push_back({Clip(row["Clip"], files), type});
    }
    return content;
}

}  // namespace Game::Scenes
