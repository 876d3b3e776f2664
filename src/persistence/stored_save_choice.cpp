/*
 * Picks the stored file to load by decoding the main file and, unless that holds a record, the
 * backup and perhaps the temporary file. Look tells a missing file (nothing) from one that yields
 * no record (a StoredSave without Decoded.Record), and the choice rests on that difference. An
 * access error on the main file or the backup ends the choice by exception.
 */
#include "persistence/stored_save_choice.h"

#include "persistence/save_access_error.h"

#include <cerrno>

namespace Game {

namespace {

bool IsAccessError(int error) { return error == EACCES || error == EPERM || error == EISDIR || error == ENODEV; }

// The file read and decoded, or nothing when it is missing. A file that is there but cannot
// be read for another reason (an I/O error) counts as holding no save.
std::optional<StoredSave> Look(const Platform::IFiles& files, const std::string& path) {
    if (!files.Exists(path)) return std::nullopt;
    std::string problem;
    std::optional<std::string> content = ReadStoredSave(files, path, &problem);
    StoredSave save{path, content.value_or(std::string()), {}};
    if (content) {
        save.Decoded = DecodeSave(*content);
    } else {
        // The reason is kept with empty content, so a main file or backup like this is listed as
        // rejected instead of passing for missing.
        save.Decoded.Problem = problem;
    }
    return save;
}

}  // namespace

std::optional<std::string> ReadStoredSave(const Platform::IFiles& files, const std::string& path,
                                          std::string* problem) {
    std::optional<std::string> content = files.ReadAll(path);
    if (content) return content;
    // Taken right after the failed read, before another file call can replace it.
    const int error = files.LastError();
    const std::string why = Platform::DescribeFileError(error);
    if (IsAccessError(error))
        throw SaveAccessError("the save " + path + " cannot be opened (" + why +
                              "); it is not damaged, so no new game is started over it");
    if (problem != nullptr) *problem = "the file could not be read (" + why + ")";
    return std::nullopt;
}

StoredSaveChoice ChooseStoredSave(const Platform::IFiles& files, const std::string& mainPath) {
    StoredSaveChoice choice;
    std::optional<StoredSave> main = Look(files, mainPath);
    if (main && main->Decoded.Record) {
        choice.Chosen = std::move(main);
        return choice;
    }
    // A main file that exists but holds no record rules the temporary file out, however new that
    // is.
    const bool mainMissing = !main;
    if (main) choice.Rejected.push_back(std::move(*main));

    std::optional<StoredSave> backup = Look(files, mainPath + ".bak");
    if (backup && !backup->Decoded.Record) {
        choice.Rejected.push_back(std::move(*backup));
        backup.reset();
    }
    if (mainMissing) {
        std::optional<StoredSave> temporary;
        try {
            temporary = Look(files, mainPath + ".tmp");
        } catch (const SaveAccessError&) {
            // Only a finished save counts, and one this process cannot open is none.
        }
        // A backup still held here has a record, so its date can be read. A tie goes to the
        // backup: 200 against 100 picks the temporary file, 200 against 200 does not.
        if (temporary && temporary->Decoded.Record &&
            (!backup || temporary->Decoded.Record->SystemData.DateSaved > backup->Decoded.Record->SystemData.DateSaved)) {
            choice.Chosen = std::move(temporary);
            return choice;
        }
    }
    choice.Chosen = std::move(backup);
    return choice;
}

}  // namespace Game
