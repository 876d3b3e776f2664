/*
 * Keeps preferences in an in-memory map, so that a test can run code that reads and writes
 * settings and then inspect the map itself. Nothing reaches a disk: Save only counts its calls,
 * and a written value is readable at once without it.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/preferences.h"

namespace Game::Testing {

class MemoryPreferences final : public Platform::IPreferences {
public:
    int GetInt(const std::string& key, int defaultValue = 0) const override {
        const auto it = Values.find(key);
        // A key that holds the other type reads as absent, so std::get is not reached with the
        // wrong alternative, where it would throw.
        if (it == Values.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
        return std::get<int>(it->second);
    }
    void SetInt(const std::string& key, int value) override { Values[key] = value; }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override {
        const auto it = Values.find(key);
        if (it == Values.end() || !std::holds_alternative<std::string>(it->second)) return defaultValue;
        return std::get<std::string>(it->second);
    }
    void SetString(const std::string& key, const std::string& value) override { Values[key] = value; }
    bool HasKey(const std::string& key) const override { return Values.count(key) != 0; }
    void DeleteKey(const std::string& key) override { Values.erase(key); }
    void DeleteAll() override { Values.clear(); }
    void Save() override { ++SaveCount; }

    std::map<std::string, std::variant<int, std::string>> Values;
    int SaveCount = 0;
};

}  // namespace Game::Testing
