#pragma once

#include "audio/audio.h"

namespace Game::Platform {
class IAssets;
}

namespace Game::Scenes {

// content/Scenes/Sounds.json: the music track and which clip each kind of sound plays.
// Every clip must be a file under content/Audio/, every kind named once; anything else is a
// SceneContentError naming the field. A host with no content at all (null) gets no sounds.
QuelLibrary::Audio::AudioContent LoadSoundContent(const Platform::IAssets* assets);

}  // namespace Game::Scenes
