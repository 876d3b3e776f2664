#pragma once

// What one converted sheet holds, before it becomes text: objects whose members keep the
// cell they came from, so that a later reader (the catalogue) can name the cell of a bad value.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sheets/google/sheet_error.h"

namespace QuelLibrary::GoogleSheets {

using SheetRow = std::vector<std::string>;
using SheetRows = std::vector<SheetRow>;

struct SheetMember;

struct SheetObject {
    SheetCell Cell;  // the marker cell (the row's first cell for a list element)
    std::vector<SheetMember> Members;
};

// A list block (IsList) or the several classes of one name. The two are written slightly
// differently, and the written text is kept byte for byte.
struct SheetArray {
    SheetCell Cell;
    bool IsList = true;
    std::vector<SheetObject> Items;
};

struct SheetText {
    SheetCell Cell;
    std::string Text;
};

struct SheetMember {
    std::string Key;
    SheetCell KeyCell;
    std::variant<SheetText, SheetObject, SheetArray> Value;
};

// The member with that key, or null.
const SheetMember* FindMember(const SheetObject& object, std::string_view key);

// The configuration JSON text of a converted sheet: one member per line, every value a string.
std::string RenderSheetJson(const SheetObject& document);

}  // namespace QuelLibrary::GoogleSheets
