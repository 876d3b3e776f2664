/*
 * Turns the stored save into text that can be copied, and pasted text back into a record. Both
 * directions trim the text the same way, and a code is handed out only when its save decoded to a
 * record.
 */
#include "persistence/save_transfer.h"

#include "persistence/save_codec.h"
#include "persistence/stored_save_choice.h"

namespace Game {

std::string TrimSaveCode(std::string_view code) {
    const auto first = code.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = code.find_last_not_of(" \t\r\n");
    return std::string(code.substr(first, last - first + 1));
}

SaveCode ReadSaveCode(const Platform::IFiles& files, const std::string& mainPath) {
    StoredSaveChoice choice = ChooseStoredSave(files, mainPath);
    if (choice.Chosen) {
        if (!choice.Chosen->Decoded.Record) return {std::nullopt, choice.Chosen->Path + ": " + choice.Chosen->Decoded.Problem};
        return {TrimSaveCode(choice.Chosen->Content), {}};
    }
    // With no choice made, the first rejected file explains the failure; "no such file" is left
    // for when none was rejected.
    if (!choice.Rejected.empty())
        return {std::nullopt, choice.Rejected.front().Path + ": " + choice.Rejected.front().Decoded.Problem};
    return {std::nullopt, mainPath + ": no such file"};
}

std::optional<Data::SavedData> DecodeSaveCode(std::string_view code) {
    DecodedSave decoded = DecodeSave(TrimSaveCode(code));
    return std::move(decoded.Record);
}

}  // namespace Game
