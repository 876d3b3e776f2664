#pragma once

#include "persistence/save_load_saved_game.h"
#include "persistence/starting_saved_data.h"
#include "platform/preferences.h"

#include <string>

namespace Game {

// The saved game under one key of the preferences store, in the same enciphered format as
// the file. An alternative store; the game saves to the file.
class KeyValueSavedGame final : public ISaveLoadSavedGame {
public:
    KeyValueSavedGame(Platform::IPreferences& preferences, std::string saveKey);

    void Save(const Data::SavedData& savedData) override;
    // A starting record when there is no entry, it cannot be read, or its values are impossible.
    Data::SavedData Load() override;
    Data::SavedData CreateStartSavedData() override { return _startingSavedData.GetData(); }

private:
    Platform::IPreferences& _preferences;
    const std::string _saveKey;
    StartingSavedData _startingSavedData;
};

}  // namespace Game
