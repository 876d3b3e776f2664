#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace Game::Platform {

// Preferences kept as one JSON object in a file of the data folder, written atomically so a
// crash mid-write never loses the player's settings. Values keep their kind (int or string).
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
    bool _dirty = false;
    // The file exists but could not be read: never written over.
    bool _keepFile = false;
};

}  // namespace Game::Platform
