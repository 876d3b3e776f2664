/*
 * Keeps the current record under one preferences key. Saving and loading apply the same two steps
 * in the same order, refusing impossible values and then repairing the rest.
 */
#include "persistence/key_value_saved_game.h"

#include "persistence/save_load_key_value_store.h"
#include "persistence/saved_data_validation.h"

namespace Game {

KeyValueSavedGame::KeyValueSavedGame(Platform::IPreferences& preferences, std::string saveKey)
    : _preferences(preferences), _saveKey(std::move(saveKey)) {}

void KeyValueSavedGame::Save(const Data::SavedData& savedData) {
    // A record the loader would refuse is not stored over one it would accept.
    if (FindImpossibleValue(savedData)) return;
    // Repair changes its argument in place, so it works on a copy and the caller's record stays as
    // it was.
    Data::SavedData record = savedData;
    RepairSavedData(record);
    SaveLoadKeyValueStore::SavingData(_preferences, _saveKey, ToJson(record));
}

Data::SavedData KeyValueSavedGame::Load() {
    bool isLoad = false;
    Data::SavedData data = SaveLoadKeyValueStore::LoadData<Data::SavedData>(_preferences, _saveKey, isLoad);
    // The read flag is tested first, so values are checked only on a record that was really
    // loaded.
    if (!isLoad || FindImpossibleValue(data)) return CreateStartSavedData();
    RepairSavedData(data);
    return data;
}

}  // namespace Game
