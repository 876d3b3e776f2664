#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace QuelLibrary::GoogleSheets {

// A cell of a sheet, counted from zero. Messages show it the way a spreadsheet program does:
// rows from 1, columns as letters.
struct SheetCell {
    int Row = 0;
    int Column = 0;
};

// "A" for column 0, "Z" for 25, "AA" for 26.
std::string ColumnName(int column);

// A sheet the converter cannot turn into configuration JSON. The message names the sheet, the
// row and the column, so a designer can go straight to the cell.
class SheetError : public std::runtime_error {
public:
    SheetError(std::string_view sheet, SheetCell cell, std::string_view problem);

    SheetCell Cell() const { return _cell; }

private:
    SheetCell _cell;
};

}  // namespace QuelLibrary::GoogleSheets
