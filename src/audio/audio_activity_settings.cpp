#include "audio/audio_activity_settings.h"

#include "platform/preferences.h"

namespace QuelLibrary::Audio {

bool AudioActivitySettings::Read(const char* key) {
    if (_preferences == nullptr) return true;
    if (!_preferences->HasKey(key)) {
        _preferences->SetInt(key, 1);
        return true;
    }
    // Anything but 0 counts as on, so a hand-edited or odd value never silences the game.
    return _preferences->GetInt(key, 1) != 0;
}

void AudioActivitySettings::Write(const char* key, bool value) {
    if (_preferences == nullptr) return;
    _preferences->SetInt(key, value ? 1 : 0);
    // The choice is the player's; keep it even if the game is killed before it quits.
    _preferences->Save();
}

}  // namespace QuelLibrary::Audio
