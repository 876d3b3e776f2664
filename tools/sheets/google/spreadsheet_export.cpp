/*
 * Parses an export file once and chooses how to read it by its root value: an array, an object
 * with "sheets", or another object, which is taken as one sheet's rows. Reader checks the kind of
 * each value before using it, so a wrong shape ends in an ExportError naming the file, or in a
 * SheetError when a single row or cell is at fault. With a list of sheets, the list sets the order
 * of the result, and the rows must match it one to one.
 */
#include "sheets/google/spreadsheet_export.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace QuelLibrary::GoogleSheets {

namespace {

using nlohmann::json;

// Keeps only a view of the file name, so the caller's string must outlive the reader.
struct Reader {
    std::string_view File;

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ExportError(fmt::format("{}: {}", File, problem));
    }

    std::string Title(const json& value, std::string_view what) const {
        if (!value.is_string()) Fail(fmt::format("{} must be a text", what));
        std::string title = value.get<std::string>();
        if (title.empty()) Fail(fmt::format("{} is empty", what));
        return title;
    }

    // The caller must already know that `root` has "sheets": operator[] on a const JSON object
    // needs an existing key. The checks on each entry call contains first for the same reason.
    JsonDataTable Table(const json& root) const {
        JsonDataTable table;
        if (!root["sheets"].is_array()) Fail("\"sheets\" must be an array");
        for (const json& entry : root["sheets"]) {
            if (!entry.is_object() || !entry.contains("properties") || !entry["properties"].is_object() ||
                !entry["properties"].contains("title"))
                Fail("every entry of \"sheets\" needs {\"properties\": {\"title\": ...}}");
            table.sheets.push_back({{Title(entry["properties"]["title"], "a sheet's title")}});
        }
        return table;
    }

    JsonDataSpreadSheet Sheet(const json& value) const {
        if (!value.is_object() || !value.contains("sheet") || !value.contains("values"))
            Fail("a sheet's rows must be {\"sheet\": ..., \"values\": [...]}");
        JsonDataSpreadSheet sheet;
        // The title is read before the rows because the errors below name the sheet by it.
        sheet.sheet = Title(value["sheet"], "\"sheet\"");
        const json& rows = value["values"];
        if (!rows.is_array()) Fail(fmt::format("sheet \"{}\": \"values\" must be an array of rows", sheet.sheet));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (!rows[r].is_array())
                throw SheetError(sheet.sheet, {static_cast<int>(r), 0}, "a row must be an array of cells");
            SheetRow row;
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                // Numbers, booleans and null are refused too, not converted; an empty string is a
                // valid cell.
                if (!rows[r][c].is_string())
                    throw SheetError(sheet.sheet, {static_cast<int>(r), static_cast<int>(c)},
                                     "a cell must be a text (export the sheet's formatted values)");
                row.push_back(rows[r][c].get<std::string>());
            }
            sheet.values.push_back(std::move(row));
        }
        return sheet;
    }
};

}  // namespace

std::vector<JsonDataSpreadSheet> ReadSpreadsheetExport(std::string_view text, std::string_view file) {
    const Reader reader{file};
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        reader.Fail(fmt::format("not JSON: {}", error.what()));
    }

    std::vector<JsonDataSpreadSheet> sheets;
    if (root.is_array()) {
        // An empty array passes and gives an empty result, so callers must handle having no sheet.
        for (const json& entry : root) sheets.push_back(reader.Sheet(entry));
    } else if (root.is_object() && root.contains("sheets")) {
        const JsonDataTable table = reader.Table(root);
        if (!root.contains("values") || !root["values"].is_array())
            reader.Fail("the list of sheets needs \"values\": the rows of every listed sheet");
        std::vector<JsonDataSpreadSheet> given;
        for (const json& entry : root["values"]) given.push_back(reader.Sheet(entry));
        for (const JsonSheetTable& listed : table.sheets) {
            auto found = std::find_if(given.begin(), given.end(),
                                      [&](const JsonDataSpreadSheet& s) { return s.sheet == listed.properties.title; });
            if (found == given.end()) reader.Fail(fmt::format("the rows of sheet \"{}\" are missing", listed.properties.title));
            // A match is moved out and erased, so whatever stays in `given` was never listed. With
            // A and B listed and rows for B, A and C, the result is A, B, and the leftover C is
            // refused below.
            sheets.push_back(std::move(*found));
            given.erase(found);
        }
        if (!given.empty()) reader.Fail(fmt::format("sheet \"{}\" is not in the list of sheets", given.front().sheet));
    } else if (root.is_object()) {
        sheets.push_back(reader.Sheet(root));
    } else {
        reader.Fail("expected a sheet's rows, an array of them, or the list of sheets with their rows");
    }
    // Titles are unique in the result: callers look sheets up by title and name output files after
    // them.
    for (std::size_t i = 0; i < sheets.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (sheets[i].sheet == sheets[j].sheet) reader.Fail(fmt::format("sheet \"{}\" appears twice", sheets[i].sheet));
    return sheets;
}

}  // namespace QuelLibrary::GoogleSheets
