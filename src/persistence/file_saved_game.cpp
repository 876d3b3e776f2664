#include "persistence/file_saved_game.h"

#include "persistence/save_codec.h"
#include "persistence/saved_data_validation.h"
#include "persistence/stored_save_choice.h"

namespace Game {

FileSavedGame::FileSavedGame(Platform::IFiles& files, Platform::ILog& log, Game::Platform::IClock& clock,
                             std::string fileName)
    : _files(files),
      _log(log),
      _clock(clock),
      _pathApplication(files.DataPath()),
      _fileName(std::move(fileName)),
      _path(_pathApplication + "/" + _fileName + ".quel") {}

Data::SavedData FileSavedGame::Load() {
    for (const std::string& path : {_path, BackupPath(), TemporaryPath()}) PutAsideNonFile(path);
    StoredSaveChoice choice = ChooseStoredSave(_files, _path);
    for (const StoredSave& rejected : choice.Rejected) MoveAside(rejected.Path, rejected.Decoded.Problem);
    if (!choice.Chosen) {
        if (!choice.Rejected.empty()) _log.Write("Save: no readable save left, starting a new game");
        return CreateStartSavedData();
    }
    StoredSave& chosen = *choice.Chosen;
    for (const std::string& repair : chosen.Decoded.Repairs)
        _log.Write("Save: " + chosen.Path + ": " + repair + " (out of range)");
    if (choice.FromTemporary(_path)) {
        // The save before the crash had written and flushed this file and kept the one before
        // as the backup; only its last rename was missing. Finish it.
        if (_files.Rename(chosen.Path, _path)) {
            _knowsCurrentFile = true;
            _log.Write("Save: completed the save cut off before its last step, " + chosen.Path + " is now " + _path);
        } else {
            _log.Write("Save: loaded " + chosen.Path + ", the save cut off before its last step");
        }
    } else if (choice.FromBackup(_path)) {
        _log.Write("Save: loaded the backup " + chosen.Path);
    } else {
        _knowsCurrentFile = true;
    }
    return std::move(*chosen.Decoded.Record);
}

bool FileSavedGame::TrySave(const Data::SavedData& savedData) {
    _lastSaveProblem.reset();
    if (const auto problem = FindImpossibleValue(savedData)) {
        _lastSaveProblem = "the record has an impossible value: " + *problem;
        _log.Write("Save: not saved, " + *_lastSaveProblem);
        return false;
    }
    Data::SavedData record = savedData;
    for (const std::string& repair : RepairSavedData(record)) _log.Write("Save: " + repair + " (out of range)");
    return Commit(EncodeSave(record));
}

std::optional<std::string> FileSavedGame::TryInstall(const std::string& storedText) {
    _lastSaveProblem.reset();
    const DecodedSave decoded = DecodeSave(storedText);
    if (!decoded.Record) return decoded.Problem;
    if (!Commit(storedText)) return _lastSaveProblem;
    return std::nullopt;
}

// Makes the current main file the backup, or keeps it aside when it does not hold a save;
// false when it is still in the way of the new file.
bool FileSavedGame::KeepCurrentAsBackup() {
    if (!_files.Exists(_path)) return true;
    if (!_knowsCurrentFile) {
        const std::optional<std::string> current = _files.ReadAll(_path);
        if (!current || !DecodeSave(*current).Record) {
            // Never replace a file that could not be kept aside: it may only be unreadable here.
            if (MoveAside(_path, current ? "it does not hold a readable save" : "the file could not be read")) return true;
            _lastSaveProblem = "the file in the way, " + _path + ", cannot be moved aside";
            return false;
        }
    }
    // Renamed rather than copied: one flushed write per save instead of two. The folder is
    // flushed by the rename that follows; a crash before it leaves the file or the backup
    // holding this same save, and Load falls back to the backup when the file is missing.
    if (!_files.RenameWithoutFlush(_path, BackupPath())) {
        _lastSaveProblem = "the save could not be written: " + Platform::DescribeFileError(_files.LastError());
        _log.Write("Save: could not keep " + _path + " as the backup, the previous save is kept");
        return false;
    }
    return true;
}

bool FileSavedGame::Commit(const std::string& storedText) {
    const std::string temporary = TemporaryPath();
    for (const std::string& path : {temporary, BackupPath(), _path}) {
        if (PutAsideNonFile(path)) continue;
        _lastSaveProblem = "the save could not be written: " + path + " is not a file and cannot be moved aside";
        return false;
    }
    if (!_files.WriteAll(temporary, storedText)) {
        _lastSaveProblem = "the save could not be written: " + Platform::DescribeFileError(_files.LastError());
        _log.Write("Save: could not write " + temporary + " (" + Platform::DescribeFileError(_files.LastError()) +
                   "), the previous save is kept");
        _files.Remove(temporary);
        return false;
    }
    if (!KeepCurrentAsBackup()) {
        _files.Remove(temporary);
        return false;
    }
    _knowsCurrentFile = false;
    if (!_files.Rename(temporary, _path)) {
        _lastSaveProblem = "the save could not be written: " + Platform::DescribeFileError(_files.LastError());
        _log.Write("Save: could not replace " + _path + ", the previous save is kept as " + BackupPath());
        _files.Remove(temporary);
        return false;
    }
    _knowsCurrentFile = true;
    return true;
}

// False when something that is not a file is at `path` and stays there.
bool FileSavedGame::PutAsideNonFile(const std::string& path) {
    if (_files.Exists(path) || !_files.IsPresent(path)) return true;
    return MoveAside(path, "it is not a file");
}

bool FileSavedGame::MoveAside(const std::string& path, const std::string& problem) {
    const std::string stem = path + ".corrupt-" + std::to_string(Game::Platform::ToFileTime(_clock.Now()));
    std::string target = stem;
    for (int n = 2; _files.Exists(target); ++n) target = stem + "-" + std::to_string(n);
    if (!_files.Rename(path, target)) {
        _log.Write("Save: " + path + " cannot be read (" + problem + ") and could not be moved aside");
        return false;
    }
    if (path == _path) _knowsCurrentFile = false;
    _log.Write("Save: " + path + " cannot be read (" + problem + "), kept as " + target);
    return true;
}

}  // namespace Game
