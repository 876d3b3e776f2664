#include "sheets/google/parse_google_spreadsheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "persistence/utf8.h"

namespace QuelLibrary::GoogleSheets {

namespace {

// Nested classes are converted recursively; a sheet nesting deeper than this is refused
// rather than allowed to exhaust the stack.
constexpr int kMaxNesting = 64;

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string RemoveAll(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

std::string WithoutUnderscores(std::string_view text) { return RemoveAll(std::string(text), "_"); }

// The classes of one block, grouped by name in first-seen order. The index finds a name's group
// at once: a sheet of many distinct class names stays linear.
struct ClassGroup {
    std::string Name;
    SheetCell Cell;
    std::vector<SheetObject> Objects;
};

class ClassGroups {
public:
    void Add(std::string name, SheetCell cell, SheetObject object) {
        auto [at, added] = _index.try_emplace(name, _groups.size());
        if (added) _groups.push_back({std::move(name), cell, {}});
        _groups[at->second].Objects.push_back(std::move(object));
    }
    std::vector<ClassGroup>& Groups() { return _groups; }

private:
    std::vector<ClassGroup> _groups;
    std::unordered_map<std::string, std::size_t> _index;
};

// An object being built, with the keys it holds so far (each key once per object).
struct ObjectBuilder {
    SheetObject Object;
    std::unordered_set<std::string> Keys;
};

// Spreadsheet programs pad rows with empty cells when they save CSV, the spreadsheet service
// leaves them out: without the trailing empty cells both readings give the same rows, and a row
// of empty cells is a blank row either way.
void TrimTrailingEmptyCells(SheetRows& rows) {
    for (SheetRow& row : rows)
        while (!row.empty() && row.back().empty()) row.pop_back();
}

// The first cell at or after `from` that holds text, or the row's size.
std::size_t FirstFilled(const SheetRow& row, std::size_t from) {
    while (from < row.size() && row[from].empty()) ++from;
    return from;
}

bool EndsBlock(TypeTitle type) {
    return type == TypeTitle::Class || type == TypeTitle::ClassIn || type == TypeTitle::List || type == TypeTitle::End;
}

}  // namespace

struct ParseGoogleSpreadsheet::Sheet {
    SheetRows& Rows;
    std::string_view Name;
    // Rows that some block has taken (its marker, value row or elements). A row no block takes
    // would be dropped from the output, so it is refused instead.
    std::vector<bool> Taken;

    [[noreturn]] void Fail(SheetCell cell, std::string_view problem) const { throw SheetError(Name, cell, problem); }

    // Text that goes into the JSON must be valid UTF-8, or the written file would not parse.
    const std::string& Checked(const std::string& text, SheetCell cell) const {
        if (!Game::IsValidUtf8(text)) Fail(cell, "the cell is not valid UTF-8 text");
        return text;
    }

    void Add(ObjectBuilder& object, SheetMember member) const {
        if (!object.Keys.insert(member.Key).second)
            Fail(member.KeyCell, fmt::format("the key \"{}\" appears twice in one object", member.Key));
        object.Object.Members.push_back(std::move(member));
    }

    void AddGroups(ObjectBuilder& object, ClassGroups groups) const {
        for (ClassGroup& group : groups.Groups()) {
            if (group.Objects.size() == 1) {
                Add(object, {std::move(group.Name), group.Cell, std::move(group.Objects.front())});
            } else {
                SheetArray array{group.Cell, false, std::move(group.Objects)};
                Add(object, {"List" + group.Name, group.Cell, std::move(array)});
            }
        }
    }

    std::string ClassName(std::size_t row, std::string_view marker) const {
        std::string name = RemoveAll(RemoveAll(Rows[row][0], marker), "}");
        if (name.empty()) Fail({static_cast<int>(row), 0}, "the class marker has no name");
        return name;
    }

    // Refuses a cell with text at or past `column`: no field name stands above it, so its value
    // would be lost.
    void NoValuesPast(std::size_t row, std::size_t column, std::string_view block, std::size_t blockRow) const {
        const std::size_t stray = FirstFilled(Rows[row], column);
        if (stray < Rows[row].size())
            Fail({static_cast<int>(row), static_cast<int>(stray)},
                 fmt::format("a value with no field name above it in the {} of row {}", block, blockRow + 1));
    }
};

TypeTitle ParseGoogleSpreadsheet::GetTypeTitle(std::string_view cell) {
    const std::string upper = UpperAscii(cell);
    if (upper.find("{CLASS_") != std::string::npos) return TypeTitle::Class;
    if (upper.find("CLASSIN_") != std::string::npos) return TypeTitle::ClassIn;
    if (upper.find("{END}") != std::string::npos) return TypeTitle::End;
    if (upper.find("{LIST_") != std::string::npos) return TypeTitle::List;
    if (upper.find("{NULL}") != std::string::npos) return TypeTitle::NullValue;
    return TypeTitle::Null;
}

std::string ParseGoogleSpreadsheet::Parse(SheetRows data, std::string_view sheet) {
    return RenderSheetJson(ParseDocument(std::move(data), sheet));
}

SheetObject ParseGoogleSpreadsheet::ParseDocument(SheetRows data, std::string_view sheetName) {
    TrimTrailingEmptyCells(data);
    Sheet sheet{data, sheetName, std::vector<bool>(data.size(), false)};
    ObjectBuilder document;
    ClassGroups classes;
    for (std::size_t row = 0; row < data.size(); ++row) {
        if (data[row].empty() || sheet.Taken[row]) continue;
        const SheetCell cell{static_cast<int>(row), 0};
        switch (GetTypeTitle(data[row][0])) {
            case TypeTitle::Class: {
                std::string name = sheet.Checked(sheet.ClassName(row, "{Class_"), cell);
                classes.Add(std::move(name), cell, ParseClass(sheet, row, 0));
                break;
            }
            case TypeTitle::List:
                sheet.Add(document, ParseList(sheet, row, 0));
                break;
            case TypeTitle::ClassIn:
                sheet.Fail(cell, "a nested class marker outside of any class");
            case TypeTitle::End:
            case TypeTitle::NullValue:
                // An {END} after a list closes nothing more; {NULL} marks a row to skip.
                break;
            case TypeTitle::Null:
                sheet.Fail({cell.Row, static_cast<int>(FirstFilled(data[row], 0))},
                           "the row is in no class or list (a row after {END} or before the first marker would "
                           "be lost; mark a note with {NULL} in its first cell)");
        }
    }
    sheet.AddGroups(document, std::move(classes));
    if (document.Object.Members.empty()) sheet.Fail({0, 0}, "the sheet has no class or list marker");
    return std::move(document.Object);
}

SheetObject ParseGoogleSpreadsheet::ParseClass(Sheet& sheet, std::size_t row, int depth) {
    SheetRows& data = sheet.Rows;
    const SheetCell marker{static_cast<int>(row), 0};
    if (depth >= kMaxNesting) sheet.Fail(marker, fmt::format("classes are nested more than {} deep", kMaxNesting));
    if (row + 1 >= data.size()) sheet.Fail(marker, "the class header is the last row: its value row is missing");
    const SheetRow& values = data[row + 1];
    // A class without fields has no value row: what is nested in it may follow directly.
    const bool hasFields = data[row].size() > 1;
    if (hasFields && !values.empty() && EndsBlock(GetTypeTitle(values[0])))
        sheet.Fail({marker.Row + 1, 0}, fmt::format("a marker stands where the value row of the class in row {} should be",
                                                    marker.Row + 1));
    data[row][0] = _nullValue;
    sheet.Taken[row] = true;

    ObjectBuilder object{{marker, {}}, {}};
    const SheetRow& header = data[row];
    for (std::size_t i = 1; i < header.size(); ++i) {
        const SheetCell keyCell{marker.Row, static_cast<int>(i)};
        std::string key = WithoutUnderscores(sheet.Checked(header[i], keyCell));
        if (key.empty()) sheet.Fail(keyCell, "the class header has an empty field name");
        const SheetCell valueCell{marker.Row + 1, static_cast<int>(i)};
        std::string value = i < values.size() ? sheet.Checked(values[i], valueCell) : std::string();
        sheet.Add(object, {std::move(key), keyCell, SheetText{valueCell, std::move(value)}});
    }
    if (hasFields) {
        sheet.NoValuesPast(row + 1, header.size(), "class", row);
        sheet.Taken[row + 1] = true;
    }

    ClassGroups nested;
    for (std::size_t next = row + 1; next < data.size(); ++next) {
        // Rows a nested block took are scanned again here; they are its, not this class's.
        if (data[next].empty() || sheet.Taken[next]) continue;
        const SheetCell cell{static_cast<int>(next), 0};
        const TypeTitle type = GetTypeTitle(data[next][0]);
        if (type == TypeTitle::Class) break;
        if (type == TypeTitle::ClassIn) {
            std::string name = sheet.Checked(sheet.ClassName(next, "{ClassIn_"), cell);
            nested.Add(std::move(name), cell, ParseClass(sheet, next, depth + 1));
        } else if (type == TypeTitle::List) {
            sheet.Add(object, ParseList(sheet, next, 0));
        } else if (type == TypeTitle::End) {
            data[next][0] = _nullValue;
            sheet.Taken[next] = true;
            break;
        } else if (type == TypeTitle::Null) {
            sheet.Fail({cell.Row, static_cast<int>(FirstFilled(data[next], 0))},
                       fmt::format("a second value row under the class in row {}: a class has one value row (a "
                                   "list holds many; close the class with {{END}} before other rows)",
                                   marker.Row + 1));
        }
    }
    sheet.AddGroups(object, std::move(nested));
    if (object.Object.Members.empty()) sheet.Fail(marker, "the class has no field names and nothing nested in it");
    return std::move(object.Object);
}

SheetMember ParseGoogleSpreadsheet::ParseList(Sheet& sheet, std::size_t row, std::size_t cell) {
    SheetRows& data = sheet.Rows;
    const SheetCell marker{static_cast<int>(row), static_cast<int>(cell)};
    std::string key = RemoveAll(RemoveAll(WithoutUnderscores(sheet.Checked(data[row][0], marker)), "{"), "}");
    data[row][0] = _nullValue;

    std::vector<std::pair<std::string, SheetCell>> fields;
    std::unordered_set<std::string> fieldNames;
    const SheetRow& header = data[row];
    std::size_t i = cell + 1;
    for (; i < header.size() && !header[i].empty(); ++i) {
        const SheetCell fieldCell{marker.Row, static_cast<int>(i)};
        std::string name = WithoutUnderscores(sheet.Checked(header[i], fieldCell));
        if (name.empty()) sheet.Fail(fieldCell, "the list has a field name made only of '_'");
        if (!fieldNames.insert(name).second)
            sheet.Fail(fieldCell, fmt::format("the list names the field \"{}\" twice", name));
        fields.emplace_back(std::move(name), fieldCell);
    }
    // The field names end at the first empty cell; names after it would be lost with their values.
    if (FirstFilled(header, i) < header.size())
        sheet.Fail({marker.Row, static_cast<int>(i)},
                   "an empty cell between the list's field names (the fields after it would be lost)");
    sheet.Taken[row] = true;

    SheetArray list{marker, true, {}};
    bool closed = false;
    for (std::size_t next = row + 1; next < data.size(); ++next) {
        const SheetRow& element = data[next];
        if (element.empty()) continue;
        if (EndsBlock(GetTypeTitle(element[0]))) {
            closed = true;
            break;
        }
        const SheetCell elementCell{static_cast<int>(next), 0};
        if (fields.empty()) sheet.Fail(marker, "the list has rows but no field names beside its marker");
        sheet.NoValuesPast(next, cell + 1 + fields.size(), "list", row);
        sheet.Taken[next] = true;
        SheetObject item{elementCell, {}};
        for (std::size_t j = 0; j < fields.size(); ++j) {
            const std::size_t column = cell + 1 + j;
            const SheetCell valueCell{elementCell.Row, static_cast<int>(column)};
            std::string value = column < element.size() ? sheet.Checked(element[column], valueCell) : std::string();
            item.Members.push_back({fields[j].first, fields[j].second, SheetText{valueCell, std::move(value)}});
        }
        list.Items.push_back(std::move(item));
    }
    if (!closed && list.Items.empty())
        sheet.Fail(marker, "the list is at the end of the sheet: it needs at least one row after its marker");
    return {std::move(key), marker, std::move(list)};
}

}  // namespace QuelLibrary::GoogleSheets
