#pragma once

// Turns one sheet, given as rows of text cells, into configuration JSON. Marker cells in the
// first column give the structure:
//
//   {Class_Name}   a header row of field names; the row below holds the values (its first
//                  cell is ignored). Ends at the next class marker or at {END}.
//   {ClassIn_Name} the same, nested in the class above it.
//   {LIST_Name}    field names up to the first empty cell; every following row is one element,
//                  up to the next class, nested-class, list or end marker, or the sheet's end.
//   {END}          closes a class.
//
// Two classes of one name become an array under "List" + name; top-level lists come first, in
// row order, then the classes, grouped by name in the order first seen. Every value is a
// string. Field names lose every '_'.
//
// Nothing on the sheet is dropped silently. A sheet the rules cannot turn into valid JSON, or
// whose cells the rules would leave out of it, is refused with a SheetError naming the cell: a
// second value row under a class, a row in no block (after {END} or before the first marker), an
// empty cell between a list's field names, a value with no field name above it. A row whose
// first cell is {NULL} is a note the converter skips. Trailing empty cells do not count, so a
// row of empty cells is a blank row: a sheet saved as CSV and the same sheet exported by the
// spreadsheet service convert alike.

#include <cstddef>
#include <string>
#include <string_view>

#include "sheets/google/sheet_document.h"
#include "sheets/google/sheet_error.h"

namespace QuelLibrary::GoogleSheets {

// What a first cell marks. (The no-marker value cannot be called NULL in C++: that is a macro.)
enum class TypeTitle { Null = 0, Class = 1, ClassIn = 2, List = 3, End = 4, NullValue = 5 };

class ParseGoogleSpreadsheet {
public:
    // The JSON text of the sheet. `sheet` names it in error messages. The rows are the
    // caller's copy: processed markers are overwritten in it so each block converts once.
    static std::string Parse(SheetRows data, std::string_view sheet);
    // The same conversion, as the document the text is written from.
    static SheetObject ParseDocument(SheetRows data, std::string_view sheet);

    static TypeTitle GetTypeTitle(std::string_view cell);

private:
    struct Sheet;

    static SheetObject ParseClass(Sheet& sheet, std::size_t row, int depth);
    static SheetMember ParseList(Sheet& sheet, std::size_t row, std::size_t cell);

    static constexpr std::string_view _nullValue = "{NULL}";
};

}  // namespace QuelLibrary::GoogleSheets
