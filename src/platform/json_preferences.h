#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace Game::Platform {

// Preferences kept as one JSON object in a file of the data folder, written atomically so a
// crash mid-write never loses the player's settings. Values keep their kind (int or string).
// The file is written only when what it would hold differs from what it holds: a durable
// write costs two flushes to the disk, and most runs change no setting at all (a value set
// to what it already was is no change). A write that fails leaves the change pending, so the
// next Save, or the end of the store, tries again.
class JsonPreferences final : public IPreferences {
public:
    JsonPreferences(IFiles& files, ILog& log, std::string fileName = "Preferences.json");
    ~JsonPreferences() override;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;

private:
    IFiles& _files;
    ILog& _log;
    std::string _path;
    nlohmann::json _values = nlohmann::json::object();
    // What the file holds as far as this store knows, as the text this store would write for
    // it: what it read or last wrote, or an empty object when there is no file (which reads
    // the same). Texts, not values, are compared, so a 1.0 in the file is not taken for the 1
    // an integer setting wants.
    std::string _written = "{}";
    // The file exists but could not be read: never written over.
    bool _keepFile = false;
};

}  // namespace Game::Platform
