// Feeds arbitrary text to the spreadsheet converter: read as a CSV sheet, and cut into rows at
// line breaks and into cells at tabs (so rows keep trailing empty cells, as the spreadsheet
// service's export may). Whatever the converter or the catalogue writes must be JSON; input
// they cannot use must be refused with a SheetError, never turned into broken text.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "sheets/catalogue_sheet.h"
#include "sheets/google/csv_reader.h"
#include "sheets/google/parse_google_spreadsheet.h"

namespace {

using namespace QuelLibrary::GoogleSheets;

void Convert(const SheetRows& rows) {
    try {
        if (!nlohmann::json::accept(ParseGoogleSpreadsheet::Parse(rows, "Fuzz"))) std::abort();
    } catch (const SheetError&) {
    }
    try {
        for (const Tools::Sheets::CatalogueFile& file : Tools::Sheets::ConvertCatalogueSheet(rows, "Fuzz"))
            if (!nlohmann::json::accept(file.Text)) std::abort();
    } catch (const SheetError&) {
    }
}

SheetRows SplitAtTabs(std::string_view text) {
    SheetRows rows(1);
    std::string cell;
    bool cellBegun = false;
    for (const char c : text) {
        if (c == '\n' || c == '\t') {
            if (cellBegun || c == '\t') rows.back().push_back(std::move(cell));
            cell.clear();
            cellBegun = false;
            if (c == '\n') rows.emplace_back();
            continue;
        }
        cell.push_back(c);
        cellBegun = true;
    }
    if (cellBegun) rows.back().push_back(std::move(cell));
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Convert(ReadCsv(text, "Fuzz"));
    } catch (const SheetError&) {
    }
    Convert(SplitAtTabs(text));
    return 0;
}
