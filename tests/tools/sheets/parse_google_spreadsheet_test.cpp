/*
 * Checks the conversion of a sheet, given as rows of cells, into JSON text whose layout is fixed
 * down to the line breaks. Markers in column A open a class, a nested class or a list, or end one;
 * the other cells of an opening row name the fields, and the rows below give the values. Most
 * tests pass rows through Convert and compare the whole text, or catch the SheetError that names
 * the place of a fault. One test sends the same cells through ReadCsv first, and both ways must
 * agree in text and in errors.
 */
#include "sheets/google/parse_google_spreadsheet.h"

#include "sheets/google/csv_reader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace QuelLibrary::GoogleSheets {
namespace {

std::string Convert(const SheetRows& rows) { return ParseGoogleSpreadsheet::Parse(rows, "Items"); }

// A single class becomes an object under its own name. The second class named Item turns the entry
// into an array and changes its key to ListItem, with the objects in sheet order.
TEST(ParseGoogleSpreadsheetTest, TwoClassesOfOneNameBecomeAnArrayUnderListAndName) {
    const SheetRows rows = {{"{Class_Item}", "Name", "Price"}, {"", "Axe", "10"},
                            {"{Class_Item}", "Name", "Price"}, {"", "Saw", "20"}};
    EXPECT_EQ(Convert(rows),
              "{\n\"ListItem\":[\n{\n\"Name\":\"Axe\",\n\"Price\":\"10\"\n},\n{\n\"Name\":\"Saw\",\n\"Price\":\"20\"\n}\n]\n}\n");
}

// The first {END} closes Offer, so the list Slots still belongs to Shop; after the second one Shop
// is closed as well, and Items stands at the top level. Text in column A that is no marker, such
// as note, does not reach the result, and the empty row inside Items is passed over.
TEST(ParseGoogleSpreadsheetTest, KeepsTheWrittenLayoutOfListsNestedClassesAndOrder) {
    // Top-level lists come first even when a class stands above them; nested lists and classes
    // follow the class's own fields; '_' leaves field names; a short row gives empty values.
    const SheetRows rows = {{"{Class_Shop}", "Title"},
                            {"", "Main"},
                            {"{ClassIn_Offer}", "Price"},
                            {"", "5"},
                            {"{END}"},
                            {"{LIST_Slots}", "X"},
                            {"note", "7"},
                            {"{END}"},
                            {"{LIST_Items}", "Id", "_Name_"},
                            {},
                            {"", "1", "Axe"},
                            {"", "2"}};
    // Items comes before Shop, and Slots before Offer, although both lists stand lower in the
    // sheet. Lists keep LIST in their key, while classes lose their whole marker.
    EXPECT_EQ(Convert(rows),
              "{\n"
              "\"LISTItems\":[\n{\n\"Id\":\"1\",\n\"Name\":\"Axe\"\n},\n{\n\"Id\":\"2\",\n\"Name\":\"\"\n}],\n"
              "\"Shop\":\n{\n\"Title\":\"Main\",\n\"LISTSlots\":[\n{\n\"X\":\"7\"\n}],\n"
              "\"Offer\":\n{\n\"Price\":\"5\"\n}\n}\n"
              "}\n");
}

TEST(ParseGoogleSpreadsheetTest, AShortValueRowGivesEmptyStrings) {
    // The header sets the fields: B and C have no cell in the value row, and both are still
    // written, as empty strings.
    EXPECT_EQ(Convert({{"{Class_Item}", "A", "B", "C"}, {"", "1"}}),
              "{\n\"Item\":\n{\n\"A\":\"1\",\n\"B\":\"\",\n\"C\":\"\"\n}\n}\n");
}

// Recognising a marker ignores case, but taking it off the key does not. {Class_Item} gives the
// key Item, whereas {CLASS_Item} loses just its closing brace.
TEST(ParseGoogleSpreadsheetTest, ACapitalisedClassMarkerIsAClassButKeepsItsMarkerInTheKey) {
    EXPECT_EQ(ParseGoogleSpreadsheet::GetTypeTitle("{CLASS_Item}"), TypeTitle::Class);
    EXPECT_EQ(Convert({{"{CLASS_Item}", "A"}, {"", "1"}}), "{\n\"{CLASS_Item\":\n{\n\"A\":\"1\"\n}\n}\n");
}

TEST(ParseGoogleSpreadsheetTest, AnEmptyListIsAnOpeningAndAClosingBracket) {
    // The {END} row matters here: a list marker with nothing after it is refused as standing at
    // the end of the sheet.
    EXPECT_EQ(Convert({{"{LIST_Items}", "A"}, {"{END}"}}), "{\n\"LISTItems\":[\n]\n}\n");
}

TEST(ParseGoogleSpreadsheetTest, RecognisesMarkersInAnyCaseAndOrder) {
    // Braces are not required, as classin_x shows. A cell that fits several markers takes the
    // class ones first: {Class_{END}} is a class and not an end. NullValue is the written {NULL}
    // marker, while Null means that the cell is no marker at all.
    const std::vector<std::pair<std::string, TypeTitle>> cases = {
        {"{class_x}", TypeTitle::Class},     {"{ClassIn_X}", TypeTitle::ClassIn}, {"classin_x", TypeTitle::ClassIn},
        {"{end}", TypeTitle::End},           {"{List_X}", TypeTitle::List},       {"{NULL}", TypeTitle::NullValue},
        {"{Class_{END}}", TypeTitle::Class}, {"Price", TypeTitle::Null},          {"", TypeTitle::Null}};
    for (const auto& [cell, type] : cases) EXPECT_EQ(ParseGoogleSpreadsheet::GetTypeTitle(cell), type) << cell;
}

TEST(ParseGoogleSpreadsheetTest, ValuesAndKeysAreEscapedSoTheTextIsJson) {
    const std::string awkward = "say \"hi\" \\ now\nthen\ttab\r\x01 \xD0\x96";
    const std::string text = Convert({{"{Class_Item}", "Say\"it"}, {"", awkward}});
    // Parsing the text back shows that key and value survive unchanged, including the quote in the
    // field name and the two-byte letter.
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["Item"]["Say\"it"], awkward);
    EXPECT_NE(text.find(R"("say \"hi\" \\ now\nthen\ttab\r\u0001 )"), std::string::npos) << text;
}

// The blank row under class A would be a second value row if its empty cells counted, and the
// sheet would be refused. In list B the blank row adds no element, so the list has two.
TEST(ParseGoogleSpreadsheetTest, NotesMarkedNullAndPaddingCellsAreNotData) {
    // A {NULL} row is a note; empty cells at a row's end (as spreadsheet programs pad rows) and
    // rows of empty cells are not values.
    EXPECT_EQ(Convert({{"{NULL}", "a note"},
                       {"{Class_A}", "x", ""},
                       {"", "1", ""},
                       {"", ""},
                       {"{END}"},
                       {"{NULL}", "another"},
                       {"{LIST_B}", "y", ""},
                       {"", "2", "", ""},
                       {"", "", ""},
                       {"", "3"}}),
              "{\n\"LISTB\":[\n{\n\"y\":\"2\"\n},\n{\n\"y\":\"3\"\n}],\n\"A\":\n{\n\"x\":\"1\"\n}\n}\n");
}

// What a conversion gives: its text, or its error message.
std::string Outcome(const SheetRows& rows) {
    try {
        return Convert(rows);
    } catch (const SheetError& error) {
        // The prefix keeps an error apart from converted text, and the message carries row and
        // column, so comparing two outcomes compares the reported places too.
        return std::string("error: ") + error.what();
    }
}

// The first two sheets convert and the last two are refused. In the last one the value 2 is a
// second value row, reported in row 4; this matches only if ReadCsv keeps the blank row 3 as a
// row.
TEST(ParseGoogleSpreadsheetTest, ASheetSavedAsCsvConvertsLikeTheSameSheetExported) {
    // Each sheet as the spreadsheet service may export it, cells as they stand; its CSV is the
    // same cells joined by commas.
    const std::vector<SheetRows> sheets = {
        {{"{LIST_A}", "x", "y"}, {"", "1", "2"}, {"", "", ""}, {"", "3", "4"}},
        {{"{Class_A}", "x", ""}, {"", "1", ""}, {"{END}", ""}},
        {{"{LIST_A}", "x", ""}, {"", "1", "2"}},
        {{"{Class_A}", "x"}, {"", "1"}, {"", "", ""}, {"", "2", ""}},
    };
    for (const SheetRows& rows : sheets) {
        std::string csv;
        for (const SheetRow& row : rows) {
            // The cells are joined without quoting, so a sheet added above must not contain
            // commas, quotes or line breaks.
            for (std::size_t i = 0; i < row.size(); ++i) csv += (i > 0 ? "," : "") + row[i];
            csv += "\n";
        }
        EXPECT_EQ(Outcome(ReadCsv(csv, "Items")), Outcome(rows)) << csv;
    }
}

struct ErrorCase {
    const char* name;
    SheetRows rows;
    const char* where;    // the start of the message: sheet, row, column
    const char* problem;  // a part of the rest
};

class ParseGoogleSpreadsheetErrorTest : public testing::TestWithParam<ErrorCase> {};

// Parse returns its text as a whole, so an exception means that no part of it reaches the caller.
// The start of the message is compared exactly, the problem just as a part of it.
TEST_P(ParseGoogleSpreadsheetErrorTest, NamesTheSheetRowAndColumnAndWritesNothing) {
    const ErrorCase& c = GetParam();
    try {
        const std::string text = Convert(c.rows);
        FAIL() << "converted to " << text;
    } catch (const SheetError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with(c.where)) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

// Builds a root class with 80 classes nested one inside the other, more than the parser accepts.
// The expected message stops before the row number, so the test does not depend on the exact
// limit. No class here has fields, yet the complaint must be about the depth.
SheetRows DeeplyNested() {
    SheetRows rows = {{"{Class_Root}"}};
    for (int i = 0; i < 80; ++i) rows.push_back({"{ClassIn_Deeper}"});
    rows.push_back({"{END}"});
    return rows;
}

// Rows are counted from 1 and include notes and empty rows: the class header below a {NULL} note
// is row 2. Names are compared after their underscores are taken out, so x and _x collide, and the
// second is reported. Keys collide across kinds as well: {LIST_A} and {Class_LISTA} both give
// LISTA. A list without rows is reported at its marker, but a missing value row at the row found
// in its place.
INSTANTIATE_TEST_SUITE_P(
    Errors, ParseGoogleSpreadsheetErrorTest,
    testing::Values(
        ErrorCase{"ClassHeaderAsLastRow", {{"{NULL}", "x"}, {"{Class_A}", "x"}}, "sheet \"Items\", row 2, column A:", "last row"},
        ErrorCase{"ListMarkerAtTheEnd", {{"{LIST_A}", "x"}}, "sheet \"Items\", row 1, column A:", "end of the sheet"},
        ErrorCase{"ListFollowedOnlyByEmptyRows", {{"{Class_B}", "y"}, {"", "1"}, {"{LIST_A}", "x"}, {}, {}},
                  "sheet \"Items\", row 3, column A:", "end of the sheet"},
        ErrorCase{"MarkerInsteadOfValueRow", {{"{Class_A}", "x"}, {"{END}"}}, "sheet \"Items\", row 2, column A:",
                  "value row"},
        ErrorCase{"EmptyFieldName", {{"{Class_A}", "x", "", "y"}, {"", "1", "2", "3"}},
                  "sheet \"Items\", row 1, column C:", "empty field name"},
        ErrorCase{"FieldNameTwice", {{"{Class_A}", "x", "_x"}, {"", "1", "2"}}, "sheet \"Items\", row 1, column C:",
                  "\"x\" appears twice"},
        ErrorCase{"ListFieldTwice", {{"{LIST_A}", "x", "x"}, {"", "1"}}, "sheet \"Items\", row 1, column C:", "twice"},
        ErrorCase{"ListRowsWithoutFields", {{"{LIST_A}"}, {"", "1"}}, "sheet \"Items\", row 1, column A:",
                  "no field names"},
        ErrorCase{"EmptyClass", {{"{Class_A}"}, {"{END}"}}, "sheet \"Items\", row 1, column A:", "no field names"},
        ErrorCase{"ClassWithoutName", {{"{Class_}", "x"}, {"", "1"}}, "sheet \"Items\", row 1, column A:", "no name"},
        ErrorCase{"NestedClassOutsideAClass", {{"{ClassIn_A}", "x"}, {"", "1"}}, "sheet \"Items\", row 1, column A:",
                  "outside"},
        ErrorCase{"NoMarkerAtAll", {{"Name", "Price"}, {"Axe", "10"}}, "sheet \"Items\", row 1, column A:",
                  "no class or list"},
        ErrorCase{"NoRows", {}, "sheet \"Items\", row 1, column A:", "no class or list"},
        ErrorCase{"InvalidUtf8", {{"{Class_A}", "x"}, {"", "\xFF"}}, "sheet \"Items\", row 2, column B:", "UTF-8"},
        ErrorCase{"ClassAndListWithOneKey", {{"{LIST_A}", "x"}, {"{Class_LISTA}", "y"}, {"", "1"}},
                  "sheet \"Items\", row 2, column A:", "twice"},
        ErrorCase{"NestingTooDeep", DeeplyNested(), "sheet \"Items\", row ", "nested more than"},
        // Cells the rules would leave out of the text.
        ErrorCase{"SecondValueRowOfAClass", {{"{Class_A}", "x"}, {"", "1"}, {"", "2"}},
                  "sheet \"Items\", row 3, column B:", "second value row under the class in row 1"},
        ErrorCase{"RowAfterEnd", {{"{Class_A}", "x"}, {"", "1"}, {"{END}"}, {"", "", "lost"}},
                  "sheet \"Items\", row 4, column C:", "in no class or list"},
        ErrorCase{"RowAfterTheEndOfANestedClass",
                  {{"{Class_A}", "x"}, {"", "1"}, {"{ClassIn_B}", "y"}, {"", "2"}, {"{END}"}, {"", "lost"}},
                  "sheet \"Items\", row 6, column B:", "under the class in row 1"},
        ErrorCase{"EmptyCellBetweenListFields", {{"{LIST_A}", "x", "", "y"}, {"", "1", "", "2"}},
                  "sheet \"Items\", row 1, column C:", "empty cell between the list's field names"},
        ErrorCase{"ValuePastAClassHeader", {{"{Class_A}", "x"}, {"", "1", "", "2"}}, "sheet \"Items\", row 2, column D:",
                  "no field name above it in the class of row 1"},
        ErrorCase{"ValuePastAListHeader", {{"{LIST_A}", "x"}, {"", "1"}, {"", "2", "3"}},
                  "sheet \"Items\", row 3, column C:", "no field name above it in the list of row 1"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace QuelLibrary::GoogleSheets
