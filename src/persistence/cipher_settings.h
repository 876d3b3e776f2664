#pragma once

#include <optional>
#include <string>

namespace Game {

// What the save cipher is keyed with. A save can only be read with the settings it was
// written with, so these are configuration, read once, not something to change casually.
struct CipherSettings {
    std::string Password = "Lume";
    std::string SaltKey = "Ra7tQm2Vx9Lp4W#1";
    // The initialisation vector: exactly one AES block (16 bytes).
    std::string VIKey = "P3e}Kd8!rN2w|uTb";
    // Key length in bits: 128 (the game's), 192 or 256.
    int KeyLength = 128;

    bool operator==(const CipherSettings&) const = default;
};

// Why the settings cannot key the cipher (IV not 16 bytes, empty password or salt, unknown
// key length), or nothing when they can.
std::optional<std::string> FindCipherSettingsProblem(const CipherSettings& settings);

// The settings file the game reads: $CHAINWORKS_CIPHER_CONFIG when set, else
// "<content folder>/Config/Cipher.json".
std::string CipherSettingsPath();

// Reads the settings file. A missing member keeps the default, and so does a missing file
// unless `required`; a file that is not valid JSON, a member of the wrong type or an unusable
// value (IV not 16 bytes, empty password or salt, unknown or out-of-range key length) throws
// std::runtime_error naming the file and the member.
CipherSettings LoadCipherSettings(const std::string& path, bool required = false);

// The settings the game keys its saves with: CipherSettingsPath(), which must exist when
// $CHAINWORKS_CIPHER_CONFIG names it (a build pointed at settings that are not there would
// otherwise write saves no other build of it can read).
CipherSettings LoadGameCipherSettings();

}  // namespace Game
