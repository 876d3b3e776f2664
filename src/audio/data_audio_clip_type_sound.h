#pragma once

#include <string>

#include "audio/sound_type.h"

namespace QuelLibrary::Audio {

// A clip, named by its asset path ("Audio/Tap.wav"); empty is no clip.
using AudioClip = std::string;

// One row of the sound table: the clip that plays for a kind of sound.
struct DataAudioClipTypeSound {
    // Qualified, so the member may carry the type's name.
    QuelLibrary::Audio::AudioClip AudioClip;
    SoundType Type = SoundType::Null;
};

}  // namespace QuelLibrary::Audio
