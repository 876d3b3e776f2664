#pragma once

#include "persistence/save_load_saved_game.h"
#include "persistence/starting_saved_data.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

#include <optional>
#include <string>

namespace Game {

// The saved game as one file, "<data folder>/<file name>.quel", holding the Base64 cipher
// text of the record's JSON and nothing else.
//
// No step can lose the last good save: a save writes and flushes "<file>.tmp", renames the
// current file to "<file>.bak" and then renames the new text in; the folder is flushed once,
// after the last rename, which makes both renames lasting. At every moment the file, the
// backup or (between the two renames) the complete temporary file holds the last good save,
// and Load picks among them as ChooseStoredSave says. A file that cannot be read (or holds
// values no game can reach) is moved aside as "<file>.corrupt-<file time>", never deleted,
// and the backup is tried before a new game starts; values the game can put right (a
// negative stock, a level past its cap) are brought into range instead. A save the process
// may not open throws SaveAccessError: it is not damaged, so nothing replaces it. Each of
// those steps writes one line to the log. Anything but a file at one of the three paths (a
// folder, a device) is put aside the same way, so it cannot stop every later save.
class FileSavedGame final : public ISaveLoadSavedGame {
public:
    FileSavedGame(Platform::IFiles& files, Platform::ILog& log, Game::Platform::IClock& clock, std::string fileName);

    void Save(const Data::SavedData& savedData) override { (void)TrySave(savedData); }
    Data::SavedData Load() override;
    Data::SavedData CreateStartSavedData() override { return _startingSavedData.GetData(); }

    // Save, telling whether the new record is now the stored one.
    bool TrySave(const Data::SavedData& savedData);
    // Installs a stored text (an exported code) after checking it; the problem, if refused.
    // When the text was sound but could not be written, LastSaveProblem() says so too.
    std::optional<std::string> TryInstall(const std::string& storedText);
    // Why the last save or install did not write, e.g. "the save could not be written: no
    // space left"; nothing when it did.
    std::optional<std::string> LastSaveProblem() const override { return _lastSaveProblem; }

    const std::string& Path() const { return _path; }
    std::string BackupPath() const { return _path + ".bak"; }
    std::string TemporaryPath() const { return _path + ".tmp"; }

private:
    bool MoveAside(const std::string& path, const std::string& problem);
    bool PutAsideNonFile(const std::string& path);
    bool KeepCurrentAsBackup();
    bool Commit(const std::string& storedText);

    Platform::IFiles& _files;
    Platform::ILog& _log;
    Game::Platform::IClock& _clock;
    std::string _pathApplication;
    std::string _fileName;
    std::string _path;
    StartingSavedData _startingSavedData;
    // The main file is the one this store last loaded or wrote, so a save can make it the
    // backup without reading it again. A store that has not seen it reads and judges it
    // first, so an unreadable file is kept aside instead of pushed into the backup.
    bool _knowsCurrentFile = false;
    std::optional<std::string> _lastSaveProblem;
};

}  // namespace Game
