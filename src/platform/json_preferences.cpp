/*
 * Loads the settings once at construction, answers reads and changes from memory, and writes them
 * back on Save or destruction. What the constructor finds decides the rest: an object is adopted,
 * a missing file means no settings yet, and an unreadable one turns Save off. The file and log
 * objects are held by reference and must outlive the store, whose destructor may use both.
 */
#include "platform/json_preferences.h"

#include <cerrno>
#include <limits>

namespace Game::Platform {

JsonPreferences::JsonPreferences(IFiles& files, ILog& log, std::string fileName)
    : _files(files), _log(log), _path(files.DataPath() + "/" + fileName) {
    const auto text = _files.ReadAll(_path);
    if (!text) {
        // A file that is there but cannot be read (its permissions) keeps the player's settings:
        // it is left alone, and this run's settings live only in memory.
        const int error = _files.LastError();
        if (error != 0 && error != ENOENT && _files.Exists(_path)) {
            _keepFile = true;
            _log.Write("Preferences: " + _path + " cannot be read (" + DescribeFileError(error) +
                       "); it is left as it is and settings are not written this run");
        }
        return;
    }
    // With exceptions off, bad text gives a discarded value, which is_object() rejects just as it
    // does a valid array or number.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object()) {
        _values = std::move(parsed);
        // Dumped again rather than copied from the text read, so other spacing or key order in the
        // file does not count as a change.
        _written = _values.dump();
        return;
    }
    // Keep the unreadable file for inspection instead of overwriting it on the next save.
    const std::string aside = _path + ".corrupt";
    _files.Rename(_path, aside);
    _log.Write("Preferences: " + _path + " is not a JSON object; moved aside to " + aside);
}

JsonPreferences::~JsonPreferences() { Save(); }

int JsonPreferences::GetInt(const std::string& key, int defaultValue) const {
    const auto it = _values.find(key);
    // A 1.0 in the file is stored as a float, so it gives the default, like a missing key.
    if (it == _values.end() || !it->is_number_integer()) return defaultValue;
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(value);
}

void JsonPreferences::SetInt(const std::string& key, int value) {
    _values[key] = value;
}

std::string JsonPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void JsonPreferences::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
}

bool JsonPreferences::HasKey(const std::string& key) const { return _values.contains(key); }

void JsonPreferences::DeleteKey(const std::string& key) {
    _values.erase(key);
}

// The file is not removed; the next Save replaces its content with an empty object if it held
// settings.
void JsonPreferences::DeleteAll() {
    _values = nlohmann::json::object();
}

void JsonPreferences::Save() {
    if (_keepFile) return;
    std::string text = _values.dump();
    if (text == _written) return;
    if (_files.WriteAllAtomic(_path, text)) {
        _written = std::move(text);
    } else {
        _log.Write("Preferences: could not write " + _path);
    }
}

}  // namespace Game::Platform
