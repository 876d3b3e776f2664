#pragma once

namespace Game::Platform {
class IPreferences;
}

namespace QuelLibrary::Audio {

// The player's music and sound choices in the preferences store, 1 for on and 0 for off.
// A flag never stored reads as on and is stored as on at that first read. With no store (a
// bare test host) both read as on and nothing is kept.
class AudioActivitySettings {
public:
    explicit AudioActivitySettings(Game::Platform::IPreferences* preferences) : _preferences(preferences) {}

    bool GetStatusMusic() { return Read(_keyMusic); }
    bool GetStatusSound() { return Read(_keySound); }
    void ChangeStatusMusic(bool value) { Write(_keyMusic, value); }
    void ChangeStatusSound(bool value) { Write(_keySound, value); }

private:
    static constexpr const char* _keyMusic = "Music";
    static constexpr const char* _keySound = "Sound";

    bool Read(const char* key);
    void Write(const char* key, bool value);

    Game::Platform::IPreferences* _preferences;
};

}  // namespace QuelLibrary::Audio
