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
//
// Once the converted record has been written to the file, the legacy entry has done its work
// and is removed (its JSON kept as "SavedData.legacy-<file time>.json" in the data folder,
// never deleted): left in place, an entry dated ahead of the clock would win again at every
// start and throw away all the play since. Which record came from the entry is noted under
// ConvertedGuidKey, so the store that saves need not be the one that loaded.
class ConverterSavedGame final : public ISaveLoadSavedGame {
public:
    ConverterSavedGame(Platform::IFiles& files, Platform::IPreferences& preferences, Platform::ILog& log,
                       Game::Platform::IClock& clock, std::string fileName);

    static constexpr const char* LegacyKey = "SavedData";
    static constexpr const char* ConvertedGuidKey = "SavedData.ConvertedGuid";

    // Writes the file; when it holds the record converted from the legacy entry, the entry is
    // then kept as a file and removed.
    void Save(const Data::SavedData& savedData) override;
    Data::SavedData Load() override;
    Data::SavedData CreateStartSavedData() override { return _startingSavedData.GetData(); }
    std::optional<std::string> LastSaveProblem() const override { return _fileSavedGame.LastSaveProblem(); }

    // The legacy record in the current layout, with a new identifier and DateSaved 0; the
    // legacy tasks are dropped.
    static Data::SavedData ConvertData(const Data::Previous::SavedDataPrevious& previous);

private:
    void RetireLegacyEntry();

    Platform::IFiles& _files;
    Platform::IPreferences& _preferences;
    Platform::ILog& _log;
    Game::Platform::IClock& _clock;
    StartingSavedData _startingSavedData;
    FileSavedGame _fileSavedGame;
    KeyValuePreviousSavedGame _previousSavedGame;
};

}  // namespace Game
