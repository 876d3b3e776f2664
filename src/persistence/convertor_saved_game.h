#pragma once

#include "persistence/file_saved_game.h"
#include "persistence/key_value_previous_saved_game.h"
#include "persistence/save_load_saved_game.h"
#include "persistence/starting_saved_data.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"

#include <string>

namespace Game {

// The store the game uses: saves to the file, and on loading also takes the legacy entry
// "SavedData" of the preferences store when it is newer than the file, converted.
class ConvertorSavedGame final : public ISaveLoadSavedGame {
public:
    ConvertorSavedGame(Platform::IFiles& files, Platform::IPreferences& preferences, Platform::ILog& log,
                       Platform::IClock& clock, std::string fileName);

    // Writes the file; the legacy entry is left as it is.
    void Save(const Data::SavedData& savedData) override { _fileSavedGame.Save(savedData); }
    Data::SavedData Load() override;
    Data::SavedData CreateStartSavedData() override { return _startingSavedData.GetData(); }

    // The legacy record in the current layout, with a new identifier and DateSaved 0; the
    // legacy tasks are dropped.
    static Data::SavedData ConvertData(const Data::Previous::SavedDataPrevious& previous);

private:
    Platform::ILog& _log;
    StartingSavedData _startingSavedData;
    FileSavedGame _fileSavedGame;
    KeyValuePreviousSavedGame _previousSavedGame;
};

}  // namespace Game
