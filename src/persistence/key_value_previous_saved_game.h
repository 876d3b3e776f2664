#pragma once

#include "persistence/records/previous/saved_data_previous.h"
#include "persistence/starting_saved_data.h"
#include "platform/preferences.h"

#include <string>

namespace Game {

// The save of earlier versions of the game, one enciphered entry of the preferences store.
class KeyValuePreviousSavedGame {
public:
    KeyValuePreviousSavedGame(Platform::IPreferences& preferences, std::string saveKey);

    // The legacy record, or the all-zero record (DateSaved 0) when there is none to read.
    Data::Previous::SavedDataPrevious Load();
    void Save(const Data::Previous::SavedDataPrevious& savedData);
    // Deletes the entry and has the preferences written at once.
    void Clear();

private:
    Platform::IPreferences& _preferences;
    const std::string _saveKey;
    [[maybe_unused]] StartingSavedData _startingSavedData;
};

}  // namespace Game
