#include "persistence/file_saved_game.h"

#include "persistence/save_codec.h"
#include "persistence/saved_data_validation.h"

namespace Game {

FileSavedGame::FileSavedGame(Platform::IFiles& files, Platform::ILog& log, Platform::IClock& clock,
                             std::string fileName)
    : _files(files),
      _log(log),
      _clock(clock),
      _pathApplication(files.DataPath()),
      _fileName(std::move(fileName)),
      _path(_pathApplication + "/" + _fileName + ".quel") {}

std::optional<Data::SavedData> FileSavedGame::TryLoad(const std::string& path) {
    const std::optional<std::string> content = _files.ReadAll(path);
    if (!content) {
        MoveAside(path, "the file could not be read");
        return std::nullopt;
    }
    DecodedSave decoded = DecodeSave(*content);
    if (!decoded.Record) {
        MoveAside(path, decoded.Problem);
        return std::nullopt;
    }
    if (path == _path) _knowsCurrentFile = true;
    return std::move(decoded.Record);
}

Data::SavedData FileSavedGame::Load() {
    bool failed = false;
    if (_files.Exists(_path)) {
        if (auto record = TryLoad(_path)) return std::move(*record);
        failed = true;
    }
    const std::string backup = BackupPath();
    if (_files.Exists(backup)) {
        if (auto record = TryLoad(backup)) {
            _log.Write("Save: loaded the backup " + backup);
            return std::move(*record);
        }
        failed = true;
    }
    if (failed) _log.Write("Save: no readable save left, starting a new game");
    return CreateStartSavedData();
}

bool FileSavedGame::TrySave(const Data::SavedData& savedData) {
    if (const auto problem = FindImpossibleValue(savedData)) {
        _log.Write("Save: not saved, the record has an impossible value: " + *problem);
        return false;
    }
    return Commit(EncodeSave(savedData));
}

std::optional<std::string> FileSavedGame::TryInstall(const std::string& storedText) {
    const DecodedSave decoded = DecodeSave(storedText);
    if (!decoded.Record) return decoded.Problem;
    if (!Commit(storedText)) return "the save could not be written to " + _path;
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
            return MoveAside(_path, current ? "it does not hold a readable save" : "the file could not be read");
        }
    }
    // Renamed rather than copied: one flushed write per save instead of two. The folder is
    // flushed by the rename that follows; a crash before it leaves the file or the backup
    // holding this same save, and Load falls back to the backup when the file is missing.
    if (!_files.RenameWithoutFlush(_path, BackupPath())) {
        _log.Write("Save: could not keep " + _path + " as the backup, the previous save is kept");
        return false;
    }
    return true;
}

bool FileSavedGame::Commit(const std::string& storedText) {
    const std::string temporary = TemporaryPath();
    if (!_files.WriteAll(temporary, storedText)) {
        _log.Write("Save: could not write " + temporary + ", the previous save is kept");
        _files.Remove(temporary);
        return false;
    }
    if (!KeepCurrentAsBackup()) {
        _files.Remove(temporary);
        return false;
    }
    _knowsCurrentFile = false;
    if (!_files.Rename(temporary, _path)) {
        _log.Write("Save: could not replace " + _path + ", the previous save is kept as " + BackupPath());
        _files.Remove(temporary);
        return false;
    }
    _knowsCurrentFile = true;
    return true;
}

bool FileSavedGame::MoveAside(const std::string& path, const std::string& problem) {
    const std::string stem = path + ".corrupt-" + std::to_string(Platform::ToFileTime(_clock.Now()));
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
