#pragma once

#include "persistence/records/previous/saved_data_previous.h"
#include "persistence/records/saved_data.h"
#include "persistence/saved_data_format_error.h"

#include <string>
#include <string_view>

namespace Game {

// The saved record as one JSON text: members in declared order, no whitespace, every field
// written (an absent list as []), doubles in a form that reads back to the same double.
std::string ToJson(const Data::SavedData& savedData);
std::string ToJson(const Data::Previous::SavedDataPrevious& savedData);

// Reads a record back. Members may come in any order, unknown members are ignored and missing
// ones stay zero; a member of the wrong type throws SavedDataFormatError saying where.
// Only the JSON form is checked here; see saved_data_validation.h for impossible values.
template <typename T> T FromJson(std::string_view text);
template <> Data::SavedData FromJson<Data::SavedData>(std::string_view text);
template <> Data::Previous::SavedDataPrevious FromJson<Data::Previous::SavedDataPrevious>(std::string_view text);

}  // namespace Game
