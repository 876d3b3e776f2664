/*
 * Reads, writes and removes the previous-layout save as one entry under the key given at
 * construction, with SaveLoadKeyValueStore doing the storage work.
 */
#include "persistence/key_value_previous_saved_game.h"

#include "persistence/save_load_key_value_store.h"

namespace Game {

KeyValuePreviousSavedGame::KeyValuePreviousSavedGame(Platform::IPreferences& preferences, std::string saveKey)
    : _preferences(preferences), _saveKey(std::move(saveKey)) {}

Data::Previous::SavedDataPrevious KeyValuePreviousSavedGame::Load() {
    bool isLoad = false;
    auto data = SaveLoadKeyValueStore::LoadData<Data::Previous::SavedDataPrevious>(_preferences, _saveKey, isLoad);
    // The flag, not the returned data, tells whether the read worked; on failure a
    // value-initialized record is returned instead.
    if (!isLoad) return {};
    return data;
}

void KeyValuePreviousSavedGame::Save(const Data::Previous::SavedDataPrevious& savedData) {
    SaveLoadKeyValueStore::SavingData(_preferences, _saveKey, ToJson(savedData));
}

void KeyValuePreviousSavedGame::Clear() {
    _preferences.DeleteKey(_saveKey);
    _preferences.Save();
}

}  // namespace Game
