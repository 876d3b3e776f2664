#pragma once

#include <string_view>

#include "sheets/google/sheet_document.h"

namespace QuelLibrary::GoogleSheets {

// Reads a sheet saved as CSV (RFC 4180) by any spreadsheet program: cells separated by
// commas, rows by CRLF or LF; a cell that starts with a quote may hold commas, quotes
// (doubled) and line breaks, which are kept as written. A UTF-8 byte-order mark is skipped.
//
// Spreadsheet programs pad every row to the widest one; the spreadsheet service leaves the
// padding out. The reader drops each row's trailing empty cells, so both give the same rows
// (a row of empty cells becomes a row without cells).
//
// A quote inside a cell that does not start with one, text after a closing quote, or a quoted
// cell that is never closed throws SheetError naming the row (a sheet row, which a quoted line
// break makes different from the file's line) and the column.
SheetRows ReadCsv(std::string_view text, std::string_view sheet);

}  // namespace QuelLibrary::GoogleSheets
