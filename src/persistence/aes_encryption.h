#pragma once

#include "persistence/cipher_settings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The save cipher: PBKDF2-HMAC-SHA1 (1000 iterations) key from the password and salt,
// AES-CBC with the settings' IV, zero padding, Base64 text. Kept outside any namespace, as
// the rest of the game has always called it.
class AesEncryption {
public:
    // Pads with zero bytes to a whole number of blocks (none when already whole), enciphers
    // and returns the Base64 text.
    static std::string Encrypt(std::span<const std::uint8_t> value);
    static std::string Encrypt(std::string_view value);

    // The plain text with its trailing zero characters removed, or nothing when the text is
    // not Base64, not whole blocks, or does not decipher to UTF-8. Never throws on bad input.
    static std::optional<std::string> Decrypt(std::string_view value);

    // The settings in use: read from CipherSettingsPath() on first use, unless replaced.
    static Game::CipherSettings Settings();
    // Replaces the settings (a tool working on saves of another build, tests). The key is
    // derived again on the next use.
    static void UseSettings(const Game::CipherSettings& settings);
    // Names the settings in use (where they come from and the key length, never the secrets),
    // for the message about a save they cannot read.
    static std::string SettingsInUse();

    // How many times a key has been derived in this process; the derivation is the costly
    // part and runs once per settings, not per save.
    static int KeyDerivations();
};
