#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/records/saved_data.h"
#include "platform/files.h"

namespace Game {

// Moving a saved game between devices as a text code: the stored Base64 text of the save,
// the same code `chainworks-tools save export` prints and `save import` takes.
struct SaveCode {
    std::optional<std::string> Code;
    // Why there is no code: one line, empty when there is one.
    std::string Problem;
};

// The code of the save the game would load from `mainPath` (chosen as the game chooses),
// after checking that it holds a sound save. Throws SaveAccessError as ChooseStoredSave does.
SaveCode ReadSaveCode(const Platform::IFiles& files, const std::string& mainPath);

// A pasted code with the blanks and line breaks around it taken off.
std::string TrimSaveCode(std::string_view code);

// The game a code holds, or nothing when it is no save.
std::optional<Data::SavedData> DecodeSaveCode(std::string_view code);

}  // namespace Game
