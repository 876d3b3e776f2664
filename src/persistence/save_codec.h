#pragma once

#include "persistence/records/saved_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// A stored save text taken apart: its JSON, and the record when the JSON is a sound record.
struct DecodedSave {
    // The deciphered JSON text, exactly as stored; empty when it did not decipher.
    std::string Json;
    std::optional<Data::SavedData> Record;
    // Why there is no record: one line, empty when there is one.
    std::string Problem;
    // The values that were out of range and have been brought into it in `Record`, one line
    // each (see RepairSavedData).
    std::vector<std::string> Repairs;
};

// Base64 text → decipher → JSON → record → value checks.
DecodedSave DecodeSave(std::string_view storedText);

// Reads a record from its JSON text and checks its values: the record (with the values the
// game can put right brought into range, and listed), or the problem.
DecodedSave ReadSavedDataJson(std::string json);

// Record → JSON → cipher → Base64 text, as it is stored.
std::string EncodeSave(const Data::SavedData& savedData);

}  // namespace Game
