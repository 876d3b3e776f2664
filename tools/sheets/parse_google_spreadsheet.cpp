/*
 * Walks the rows from top to bottom and builds a tree of objects, lists and texts, which is then
 * written as JSON. ParseDocument looks for markers and hands each block to ParseClass or
 * ParseList; ParseClass calls itself for nested classes. The parsers do not report how many rows
 * they used. Instead, converted markers are overwritten with {NULL} in the shared rows, so the
 * caller goes on with the next row and passes over what is already taken. Classes wait in groups
 * until their block ends, because the number of classes with one name decides the key.
 */
#include "sheets/parse_google_spreadsheet.h"

#include <fmt/format.h>

#include <algorithm>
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

// The search resumes where the part was cut out, so `part` must not be empty: it would match at
// the same place forever.
std::string RemoveAll(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

std::string WithoutUnderscores(std::string_view text) { return RemoveAll(std::string(text), "_"); }

// The classes of one block, grouped by name in first-seen order.
struct ClassGroup {
    std::string Name;
    SheetCell Cell;
    std::vector<SheetObject> Objects;
};

void AddToGroup(std::vector<ClassGroup>& groups, std::string name, SheetCell cell, SheetObject object) {
    auto group = std::find_if(groups.begin(), groups.end(), [&](const ClassGroup& g) { return g.Name == name; });
    if (group == groups.end()) {
        groups.push_back({std::move(name), cell, {}});
        group = std::prev(groups.end());
    }
    group->Objects.push_back(std::move(object));
}

bool EndsBlock(TypeTitle type) {
    return type == TypeTitle::Class || type == TypeTitle::ClassIn || type == TypeTitle::List || type == TypeTitle::End;
}

}  // namespace

// The rows and the sheet name, passed down through the recursion. Rows refers to ParseDocument's
// own copy, so a marker overwritten at any depth is seen by the callers too.
struct ParseGoogleSpreadsheet::Sheet {
    SheetRows& Rows;
    std::string_view Name;

    [[noreturn]] void Fail(SheetCell cell, std::string_view problem) const { throw SheetError(Name, cell, problem); }

    // Text that goes into the JSON must be valid UTF-8, or the written file would not parse.
    const std::string& Checked(const std::string& text, SheetCell cell) const {
        if (!Game::IsValidUtf8(text)) Fail(cell, "the cell is not valid UTF-8 text");
        return text;
    }

    // Keys can clash across kinds of block: a list marked {List_Items} and two classes named Items
    // both give the key "ListItems", and the second is refused here.
    void Add(SheetObject& object, SheetMember member) const {
        if (FindMember(object, member.Key) != nullptr)
            Fail(member.KeyCell, fmt::format("the key \"{}\" appears twice in one object", member.Key));
        object.Members.push_back(std::move(member));
    }

    // One class of a name becomes a plain member, several become an array: {Class_Shop} gives
    // "Shop" when it appears once and "ListShop" when it appears twice.
    void AddGroups(SheetObject& object, std::vector<ClassGroup> groups) const {
        for (ClassGroup& group : groups) {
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
};

// Markers are found anywhere in the cell and in any letter case. {CLASS_ cannot match a {ClassIn_
// marker, because the underscore must follow CLASS directly.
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
    Sheet sheet{data, sheetName};
    SheetObject document;
    std::vector<ClassGroup> classes;
    for (std::size_t row = 0; row < data.size(); ++row) {
        if (data[row].empty()) continue;
        const SheetCell cell{static_cast<int>(row), 0};
        switch (GetTypeTitle(data[row][0])) {
            case TypeTitle::Class: {
                // The name has to be read before ParseClass runs, which overwrites the marker
                // cell.
                std::string name = sheet.Checked(sheet.ClassName(row, "{Class_"), cell);
                AddToGroup(classes, std::move(name), cell, ParseClass(sheet, row, 0));
                break;
            }
            case TypeTitle::List:
                sheet.Add(document, ParseList(sheet, row, 0));
                break;
            case TypeTitle::ClassIn:
                // ParseClass overwrites the nested markers it converts, so one found here belongs
                // to no open class. Fail does not return, so the case needs no break.
                sheet.Fail(cell, "a nested class marker outside of any class");
            default:
                break;
        }
    }
    sheet.AddGroups(document, std::move(classes));
    if (document.Members.empty()) sheet.Fail({0, 0}, "the sheet has no class or list marker");
    return document;
}

// Pairs header and value cells by column, then scans on for nested blocks. The outermost class has
// depth 0, so 64 levels are accepted and the 65th is refused.
SheetObject ParseGoogleSpreadsheet::ParseClass(Sheet& sheet, std::size_t row, int depth) {
    SheetRows& data = sheet.Rows;
    const SheetCell marker{static_cast<int>(row), 0};
    if (depth >= kMaxNesting) sheet.Fail(marker, fmt::format("classes are nested more than {} deep", kMaxNesting));
    if (row + 1 >= data.size()) sheet.Fail(marker, "the class header is the last row: its value row is missing");
    // The row directly below is the value row even when it is empty; each field then gets an empty
    // string.
    const SheetRow& values = data[row + 1];
    // A class without fields may be followed directly by what is nested in it.
    if (data[row].size() > 1 && !values.empty() && EndsBlock(GetTypeTitle(values[0])))
        sheet.Fail({marker.Row + 1, 0}, fmt::format("a marker stands where the value row of the class in row {} should be",
                                                    marker.Row + 1));
    data[row][0] = _nullValue;

    SheetObject object{marker, {}};
    const SheetRow& header = data[row];
    for (std::size_t i = 1; i < header.size(); ++i) {
        const SheetCell keyCell{marker.Row, static_cast<int>(i)};
        std::string key = WithoutUnderscores(sheet.Checked(header[i], keyCell));
        if (key.empty()) sheet.Fail(keyCell, "the class header has an empty field name");
        const SheetCell valueCell{marker.Row + 1, static_cast<int>(i)};
        std::string value = i < values.size() ? sheet.Checked(values[i], valueCell) : std::string();
        sheet.Add(object, {std::move(key), keyCell, SheetText{valueCell, std::move(value)}});
    }

    std::vector<ClassGroup> nested;
    // Starts at the value row, because a class without fields may have its first nested marker
    // there. A class marker ends the scan but is left in place, so every enclosing class stops at
    // it too and ParseDocument converts it.
    for (std::size_t next = row + 1; next < data.size(); ++next) {
        if (data[next].empty()) continue;
        const SheetCell cell{static_cast<int>(next), 0};
        const TypeTitle type = GetTypeTitle(data[next][0]);
        if (type == TypeTitle::Class) break;
        if (type == TypeTitle::ClassIn) {
            // Until its {END}, the nested class also takes the {ClassIn_ markers after it. For B
            // and C to be siblings, B needs an {END} before C; without it C ends up inside B.
            std::string name = sheet.Checked(sheet.ClassName(next, "{ClassIn_"), cell);
            AddToGroup(nested, std::move(name), cell, ParseClass(sheet, next, depth + 1));
        } else if (type == TypeTitle::List) {
            sheet.Add(object, ParseList(sheet, next, 0));
        } else if (type == TypeTitle::End) {
            // Overwritten so that it closes this class alone; the enclosing class would otherwise
            // end at the same {END}.
            data[next][0] = _nullValue;
            break;
        }
    }
    sheet.AddGroups(object, std::move(nested));
    if (object.Members.empty()) sheet.Fail(marker, "the class has no field names and nothing nested in it");
    return object;
}

// Reads one element per row until a block marker, which it leaves in place for the caller to act
// on: an {END} after a list still closes the class around it.
SheetMember ParseGoogleSpreadsheet::ParseList(Sheet& sheet, std::size_t row, std::size_t cell) {
    SheetRows& data = sheet.Rows;
    const SheetCell marker{static_cast<int>(row), static_cast<int>(cell)};
    std::string key = RemoveAll(RemoveAll(WithoutUnderscores(sheet.Checked(data[row][0], marker)), "{"), "}");
    data[row][0] = _nullValue;

    std::vector<std::pair<std::string, SheetCell>> fields;
    const SheetRow& header = data[row];
    for (std::size_t i = cell + 1; i < header.size() && !header[i].empty(); ++i) {
        const SheetCell fieldCell{marker.Row, static_cast<int>(i)};
        std::string name = WithoutUnderscores(sheet.Checked(header[i], fieldCell));
        if (name.empty()) sheet.Fail(fieldCell, "the list has a field name made only of '_'");
        for (const auto& [seen, seenCell] : fields)
            if (seen == name) sheet.Fail(fieldCell, fmt::format("the list names the field \"{}\" twice", name));
        fields.emplace_back(std::move(name), fieldCell);
    }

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
        SheetObject item{elementCell, {}};
        for (std::size_t j = 0; j < fields.size(); ++j) {
            // Names run without a gap from column 1, so field j is in column j + 1. The first cell
            // of the row is not stored.
            const std::size_t column = j + 1;
            const SheetCell valueCell{elementCell.Row, static_cast<int>(column)};
            std::string value = column < element.size() ? sheet.Checked(element[column], valueCell) : std::string();
            item.Members.push_back({fields[j].first, fields[j].second, SheetText{valueCell, std::move(value)}});
        }
        list.Items.push_back(std::move(item));
    }
    // An empty list is accepted if a marker follows it, and becomes an empty array; at the end of
    // the sheet it is refused.
    if (!closed && list.Items.empty())
        sheet.Fail(marker, "the list is at the end of the sheet: it needs at least one row after its marker");
    return {std::move(key), marker, std::move(list)};
}

}  // namespace QuelLibrary::GoogleSheets
