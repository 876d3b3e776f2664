#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "localization/data_localization.h"
#include "platform/json_text_problem.h"

namespace Game::Platform {
class ILog;
}

namespace QuelLibrary::LocalizationSpace {

// Upper-cases ASCII letters only; other bytes (UTF-8 sequences, dots, digits) stay as they are.
std::string ToUpperAscii(std::string text);

// Reads a translation resource. Nothing when the text is not JSON of that shape (an object
// whose "Data" is an array); items without a text "Key" are skipped, a missing or non-text
// "Value" reads as empty.
std::optional<DataLocalization> ParseDataLocalization(std::string_view text);

// What makes a translation resource unusable, with the field it is at ("Data[3].Value"): not JSON (a file cut short), not an object with a "Data" list, an item without a
// text "Key" and "Value", or two keys equal after upper-casing. Nothing for a sound table.
// The start-up checks stop the game on one, as on any broken content file.
std::optional<Game::Platform::JsonTextProblem> FindTranslationTableProblem(std::string_view text);

// The table of a translation resource, keys upper-cased. Bad content never stops the game:
// an unreadable resource gives an empty table and one log line naming it; of keys equal after
// upper-casing the first is kept and each repeat is logged with the resource name.
std::unordered_map<std::string, std::string> ReadTranslationTable(std::string_view text, const std::string& resource,
                                                                  Game::Platform::ILog* log);

}  // namespace QuelLibrary::LocalizationSpace
