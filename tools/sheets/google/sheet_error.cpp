/*
 * Turns a zero-based cell position into the row number and column letters of an error message.
 */
#include "sheets/google/sheet_error.h"

#include <fmt/format.h>

namespace QuelLibrary::GoogleSheets {

std::string ColumnName(int column) {
    std::string name;
    // No letter stands for zero, hence the minus one: column 27 starts as 28, giving B, then 1,
    // giving A: "AB".
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return name;
}

SheetError::SheetError(std::string_view sheet, SheetCell cell, std::string_view problem)
    : std::runtime_error(
          fmt::format("sheet \"{}\", row {}, column {}: {}", sheet, cell.Row + 1, ColumnName(cell.Column), problem)),
      _cell(cell) {}

}  // namespace QuelLibrary::GoogleSheets
