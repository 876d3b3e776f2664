/*
 * Turns the JSON text of a translation resource into a map from upper-cased key to text.
 * ReadTranslationTable is the lenient path: it takes the items that ParseDataLocalization could
 * read and settles repeated keys itself. FindTranslationTableProblem walks the same text strictly
 * and returns the first problem it meets instead of a table. Both expect the same shape, so a
 * change to the format has to be made in both.
 */
#include "localization/translation_table.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/json_text_problem.h"
#include "platform/log.h"

namespace QuelLibrary::LocalizationSpace {

std::string ToUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::optional<DataLocalization> ParseDataLocalization(std::string_view text) {
    // Editors on some systems save JSON with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    const auto data = root.find("Data");
    if (data == root.end() || !data->is_array()) return std::nullopt;
    DataLocalization result;
    result.Data.reserve(data->size());
    for (const nlohmann::json& item : *data) {
        if (!item.is_object()) continue;
        const auto key = item.find("Key");
        // An empty text key passes here, while FindTranslationTableProblem rejects it.
        if (key == item.end() || !key->is_string()) continue;
        const auto value = item.find("Value");
        result.Data.push_back({key->get<std::string>(),
                               value != item.end() && value->is_string() ? value->get<std::string>() : std::string()});
    }
    return result;
}

std::optional<Game::Platform::JsonTextProblem> FindTranslationTableProblem(std::string_view text) {
    using Problem = Game::Platform::JsonTextProblem;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        // The parser has already refused the text, so a problem is reported even if the locator
        // finds none.
        Problem problem = Game::Platform::FindJsonTextProblem(text).value_or(Problem{"", "not JSON"});
        problem.What = "not JSON (" + problem.What + ")";
        return problem;
    }
    if (!root.is_object()) return Problem{"", "not a JSON object"};
    const auto data = root.find("Data");
    if (data == root.end() || !data->is_array()) return Problem{"Data", "must be a list of {\"Key\", \"Value\"}"};
    // Maps each upper-cased key to the index where it first stood, so a repeat can name both
    // places: "Menu" at 0 and "MENU" at 4 are reported at Data[4].Key as repeating Data[0].
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < data->size(); ++i) {
        const nlohmann::json& item = (*data)[i];
        const std::string at = fmt::format("Data[{}]", i);
        if (!item.is_object()) return Problem{at, "must be {\"Key\", \"Value\"}"};
        const auto key = item.find("Key");
        if (key == item.end() || !key->is_string() || key->get<std::string>().empty())
            return Problem{at + ".Key", "must be a non-empty text"};
        const auto value = item.find("Value");
        if (value == item.end() || !value->is_string()) return Problem{at + ".Value", "must be a text"};
        // emplace leaves an existing entry as it is, so on a repeat `first` points to the earlier
        // item.
        const auto [first, added] = seen.emplace(ToUpperAscii(key->get<std::string>()), i);
        if (!added)
            return Problem{at + ".Key",
                           fmt::format("{} repeats Data[{}] (keys are compared in capitals)", first->first, first->second)};
    }
    return std::nullopt;
}

std::unordered_map<std::string, std::string> ReadTranslationTable(std::string_view text, const std::string& resource,
                                                                  Game::Platform::ILog* log) {
    std::unordered_map<std::string, std::string> table;
    std::optional<DataLocalization> data = ParseDataLocalization(text);
    if (!data) {
        if (log != nullptr) log->Write(fmt::format("Localization: {} is not a valid translation table", resource));
        return table;
    }
    table.reserve(data->Data.size());
    for (DataItemLocalization& item : data->Data) {
        std::string key = ToUpperAscii(std::move(item.Key));
        // Tested before `key` is moved into the table, so the log line can still name it.
        if (table.contains(key)) {
            if (log != nullptr)
                log->Write(fmt::format("Localization: duplicate key {} in {}, the first is kept", key, resource));
            continue;
        }
        table.emplace(std::move(key), std::move(item.Value));
    }
    return table;
}

}  // namespace QuelLibrary::LocalizationSpace
