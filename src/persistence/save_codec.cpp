/*
 * Turns stored text into a checked record and a record back into stored text. Decoding stops at
 * the first stage that fails and reports it in Problem instead of throwing for bad input.
 */
#include "persistence/save_codec.h"

#include "persistence/aes_encryption.h"
#include "persistence/saved_data_json.h"
#include "persistence/saved_data_validation.h"

namespace Game {

DecodedSave ReadSavedDataJson(std::string json) {
    DecodedSave result;
    // Stored before parsing, so the text is still available to the caller when the record is
    // rejected.
    result.Json = std::move(json);
    try {
        Data::SavedData record = FromJson<Data::SavedData>(result.Json);
        // Checked before the repair, so an impossible value rejects the whole record and is not
        // adjusted.
        if (auto problem = FindImpossibleValue(record)) {
            result.Problem = "impossible value: " + *problem;
            return result;
        }
        result.Repairs = RepairSavedData(record);
        result.Record = std::move(record);
    } catch (const SavedDataFormatError& error) {
        result.Problem = error.what();
    }
    return result;
}

DecodedSave DecodeSave(std::string_view storedText) {
    std::optional<std::string> json = AesEncryption::Decrypt(storedText);
    if (!json) {
        DecodedSave result;
        // Most often a save written under other cipher settings: say which are in use.
        result.Problem = "the text is not a save cipher text (not Base64 of whole AES blocks, or not UTF-8 inside; " +
                         AesEncryption::SettingsInUse() + ")";
        // Json stays empty here, which lets a caller tell undeciphered text from JSON that was
        // rejected.
        return result;
    }
    return ReadSavedDataJson(std::move(*json));
}

std::string EncodeSave(const Data::SavedData& savedData) { return AesEncryption::Encrypt(ToJson(savedData)); }

}  // namespace Game
