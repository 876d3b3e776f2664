/*
 * Enciphers a value before it reaches the preferences, the counterpart of LoadData, which
 * deciphers the same entry.
 */
#include "persistence/save_load_key_value_store.h"

namespace Game {

void SaveLoadKeyValueStore::SavingData(Platform::IPreferences& preferences, const std::string& key,
                                       const std::string& value) {
    preferences.SetString(key, AesEncryption::Encrypt(value));
    preferences.Save();
}

}  // namespace Game
