#pragma once

// The spreadsheet service's answers, as a designer saves them to one export file:
//
//   the sheets of a spreadsheet     {"sheets": [{"properties": {"title": "Items"}}, ...]}
//   the rows of one sheet           {"sheet": "Items", "values": [["{Class_Item}", "Price"], ...]}
//
// An export file is one sheet's rows, an array of them, or the list of sheets together with
// every listed sheet's rows: {"sheets": [...], "values": [{"sheet": ..., "values": ...}, ...]}.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/google/sheet_document.h"

namespace QuelLibrary::GoogleSheets {

struct JsonPropertiesSheetTable {
    std::string title;
};

struct JsonSheetTable {
    JsonPropertiesSheetTable properties;
};

struct JsonDataTable {
    std::vector<JsonSheetTable> sheets;
};

struct JsonDataSpreadSheet {
    std::string sheet;
    SheetRows values;
};

// Thrown for an export file that is not one of the forms above.
class ExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The sheets of an export file, in the spreadsheet's order. `file` names it in messages.
// Cells must be strings; a cell of another kind is refused with its sheet, row and column.
std::vector<JsonDataSpreadSheet> ReadSpreadsheetExport(std::string_view text, std::string_view file);

}  // namespace QuelLibrary::GoogleSheets
