#pragma once

#include "persistence/save_codec.h"
#include "platform/files.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

// One of the files a save may be in, read and taken apart.
struct StoredSave {
    std::string Path;
    // The stored text as read.
    std::string Content;
    DecodedSave Decoded;
};

// Which stored file the game loads, the one choice shared by the game and the save tools:
//  1. the main file, when it holds a save;
//  2. when the main file is missing, "<main>.tmp" if it holds a save newer than the backup's
//     (a save that completed everything but its last rename, cut off by a crash);
//  3. else the backup "<main>.bak", when it holds a save.
// The main file and the backup that exist but hold no save are listed in `Rejected` (the game
// keeps them aside). A temporary file that holds no save is a write cut off half-way and is
// simply passed over.
struct StoredSaveChoice {
    std::optional<StoredSave> Chosen;
    std::vector<StoredSave> Rejected;

    bool FromTemporary(const std::string& mainPath) const { return Chosen && Chosen->Path == mainPath + ".tmp"; }
    bool FromBackup(const std::string& mainPath) const { return Chosen && Chosen->Path == mainPath + ".bak"; }
};

// Reads nothing but the three files and changes nothing. Throws SaveAccessError when one of
// them exists but cannot be opened (permissions, a folder in its place): such a file is not
// damaged, and choosing another would write over it.
StoredSaveChoice ChooseStoredSave(const Platform::IFiles& files, const std::string& mainPath);

// Reads one file for the choice above: the stored text, or SaveAccessError when it exists but
// cannot be opened, or nothing when it is missing or cannot be read for another reason
// (`problem` then says why).
std::optional<std::string> ReadStoredSave(const Platform::IFiles& files, const std::string& path,
                                          std::string* problem = nullptr);

}  // namespace Game
