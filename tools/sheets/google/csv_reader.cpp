/*
 * Splits CSV text into rows in one forward pass. Each turn of the main loop reads one cell, quoted
 * or plain, and the comma or line break behind it decides whether just the cell or the whole row
 * is closed. The row and cell being built live outside the loop, so an error can take its position
 * from what is already finished.
 */
#include "sheets/google/csv_reader.h"

namespace QuelLibrary::GoogleSheets {

namespace {

void TrimTrailingEmptyCells(SheetRow& row) {
    while (!row.empty() && row.back().empty()) row.pop_back();
}

}  // namespace

SheetRows ReadCsv(std::string_view text, std::string_view sheet) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    SheetRows rows;
    SheetRow row;
    std::string cell;
    std::size_t at = 0;
    // The current cell is not in `row` yet, so the two sizes are its zero-based position: after
    // "a,b\nc," they are 1 and 1, shown to the user as row 2, column B.
    auto here = [&] { return SheetCell{static_cast<int>(rows.size()), static_cast<int>(row.size())}; };
    auto endRow = [&] {
        row.push_back(std::move(cell));
        // A moved-from string has an unspecified value, so it must be cleared before the next cell
        // is appended to it.
        cell.clear();
        TrimTrailingEmptyCells(row);
        rows.push_back(std::move(row));
        row.clear();
    };
    // A line break outside quotes: CRLF, LF, or a lone CR. Returns its length, 0 for none.
    auto lineBreak = [&](std::size_t i) -> std::size_t {
        if (i >= text.size()) return 0;
        if (text[i] == '\n') return 1;
        if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        return 0;
    };

    // True once the current row has begun; a text that ends with a line break has no row after it.
    bool rowBegun = false;
    while (at < text.size()) {
        rowBegun = true;
        if (text[at] == '"') {
            const SheetCell start = here();
            ++at;
            for (;;) {
                if (at >= text.size()) throw SheetError(sheet, start, "a quoted cell is never closed");
                if (text[at] == '"') {
                    // Looking one character ahead tells a doubled quote from the closing one:
                    // "a""b" in quotes reads as a"b.
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        cell.push_back('"');
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                cell.push_back(text[at++]);
            }
            if (at < text.size() && text[at] != ',' && lineBreak(at) == 0)
                throw SheetError(sheet, start, "text follows the closing quote of a quoted cell");
        } else {
            while (at < text.size() && text[at] != ',' && lineBreak(at) == 0) {
                if (text[at] == '"')
                    throw SheetError(sheet, here(),
                                     "a quote inside a cell that does not start with one (quote the whole cell and "
                                     "double the quote)");
                cell.push_back(text[at++]);
            }
        }
        if (at >= text.size()) break;
        if (text[at] == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            ++at;
            continue;
        }
        at += lineBreak(at);
        // A blank line still adds a row, one without cells, so the rows after it keep their
        // numbers.
        endRow();
        rowBegun = false;
    }
    // Text that ends without a line break, or right after a comma, still has its last row open
    // here.
    if (rowBegun) endRow();
    return rows;
}

}  // namespace QuelLibrary::GoogleSheets
