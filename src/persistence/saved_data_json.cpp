/*
 * Binds the current and the previous record type to the shared JSON templates. The header only
 * declares the FromJson template, so a further record type needs its own specialization as well as
 * a ToJson overload.
 */
#include "persistence/saved_data_json.h"

#include "persistence/json/record_json.h"

namespace Game {

std::string ToJson(const Data::SavedData& savedData) { return Json::ToText(savedData); }

std::string ToJson(const Data::Previous::SavedDataPrevious& savedData) { return Json::ToText(savedData); }

template <> Data::SavedData FromJson<Data::SavedData>(std::string_view text) {
    return Json::FromText<Data::SavedData>(text, "SavedData");
}

template <> Data::Previous::SavedDataPrevious FromJson<Data::Previous::SavedDataPrevious>(std::string_view text) {
    return Json::FromText<Data::Previous::SavedDataPrevious>(text, "SavedDataPrevious");
}

}  // namespace Game
