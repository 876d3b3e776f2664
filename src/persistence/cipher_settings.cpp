/*
 * Finds, reads and checks the settings that key the save cipher. The file's members are laid over
 * the defaults of CipherSettings, and the merged result is checked as a whole before it is
 * returned. Problems in a file that was opened end in a std::runtime_error that starts with its
 * path.
 */
#include "persistence/cipher_settings.h"

#include "platform/data_path.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Game {

// Reports only the first problem found, in the order of the tests. Sizes are in bytes, so a
// non-ASCII character in VIKey counts for more than one of the 16.
std::optional<std::string> FindCipherSettingsProblem(const CipherSettings& settings) {
    if (settings.Password.empty()) return "Password must not be empty";
    if (settings.SaltKey.empty()) return "SaltKey must not be empty";
    if (settings.VIKey.size() != 16) return "VIKey must be 16 bytes";
    if (settings.KeyLength != 128 && settings.KeyLength != 192 && settings.KeyLength != 256)
        return "KeyLength must be 128, 192 or 256";
    return std::nullopt;
}

std::string CipherSettingsPath() {
    if (const char* path = std::getenv("CHAINWORKS_CIPHER_CONFIG"); path != nullptr && *path != '\0') return path;
    return Platform::DefaultContentPath() + "/Config/Cipher.json";
}

CipherSettings LoadGameCipherSettings() {
    const char* named = std::getenv("CHAINWORKS_CIPHER_CONFIG");
    // The same test as in CipherSettingsPath, so the file is required exactly when the variable
    // supplied the path; an empty variable counts as unset in both.
    return LoadCipherSettings(CipherSettingsPath(), named != nullptr && *named != '\0');
}

CipherSettings LoadCipherSettings(const std::string& path, bool required) {
    CipherSettings settings;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (required) throw std::runtime_error(path + ": the cipher settings file cannot be read");
        return settings;
    }
    std::ostringstream text;
    text << in.rdbuf();

    const auto fail = [&](const std::string& what) { throw std::runtime_error(path + ": " + what); };
    // With exceptions turned off, a syntax error gives a discarded value, which lets fail report
    // it with the path.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) fail("not a JSON object");

    const auto readText = [&](const char* name, std::string& out) {
        const auto it = json.find(name);
        if (it == json.end()) return;
        if (!it->is_string()) fail(std::string(name) + " must be a string");
        out = it->get<std::string>();
    };
    readText("Password", settings.Password);
    readText("SaltKey", settings.SaltKey);
    readText("VIKey", settings.VIKey);
    if (const auto it = json.find("KeyLength"); it != json.end()) {
        // A value written as 128.0 is a floating-point number in JSON and is refused here.
        if (!it->is_number_integer()) fail("KeyLength must be an integer");
        // Read wide: a value past the int range must not wrap round to a usable length.
        const auto wide = it->is_number_unsigned() ? static_cast<long long>(std::min<std::uint64_t>(
                                                         it->get<std::uint64_t>(), 1ULL << 40))
                                                   : it->get<long long>();
        // Tested before narrowing: 4294967424 is 2^32 + 128 and could become 128 as an int, but as
        // a long long it is refused.
        if (wide != 128 && wide != 192 && wide != 256)
            fail("KeyLength must be 128, 192 or 256 (it is " + it->dump() + ")");
        settings.KeyLength = static_cast<int>(wide);
    }

    // Catches what the member checks let through, such as an empty Password in the file replacing
    // the default.
    if (const auto problem = FindCipherSettingsProblem(settings)) fail(*problem);
    return settings;
}

}  // namespace Game
