#pragma once

#include "persistence/aes_encryption.h"
#include "persistence/saved_data_json.h"
#include "platform/preferences.h"

#include <string>

namespace Game {

// A record kept enciphered under one key of the preferences store.
class SaveLoadKeyValueStore {
public:
    // Stores the enciphered value and has the preferences written to storage at once.
    static void SavingData(Platform::IPreferences& preferences, const std::string& key, const std::string& value);

    // The record under `key`. No entry: isLoad is false and the record is empty. An entry that
    // does not decipher or read is deleted and then treated as no entry.
    template <typename T>
    static T LoadData(Platform::IPreferences& preferences, const std::string& key, bool& isLoad) {
        if (!preferences.HasKey(key)) {
            isLoad = false;
            return T{};
        }
        isLoad = true;
        try {
            if (const auto json = AesEncryption::Decrypt(preferences.GetString(key))) return FromJson<T>(*json);
        } catch (const SavedDataFormatError&) {
        }
        preferences.DeleteKey(key);
        return LoadData<T>(preferences, key, isLoad);
    }
};

}  // namespace Game
