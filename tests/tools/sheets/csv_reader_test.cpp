/*
 * Checks how CSV text is split into rows of cells, and that malformed quoting raises a SheetError
 * naming the sheet, row and column. Rows are compared as whole SheetRows values, so dropped
 * padding and kept empty rows both matter.
 */
#include "sheets/google/csv_reader.h"

#include <gtest/gtest.h>

namespace QuelLibrary::GoogleSheets {
namespace {

TEST(CsvReaderTest, QuotedCellsHoldCommasQuotesAndLineBreaks) {
    // The text starts with a UTF-8 byte order mark, mixes both kinds of line end and has no line
    // end after its last row. The mark must not end up in the first cell, or the marker there
    // would not match.
    const SheetRows rows = ReadCsv("\xEF\xBB\xBF{Class_Item},Text,Note\r\n"
                                   ",\"one, two\",\"she said \"\"hi\"\"\"\r\n"
                                   ",\"line\r\nbreak\",\"\"\n"
                                   "last,row",
                                   "Items");
    const SheetRows expected = {{"{Class_Item}", "Text", "Note"},
                                {"", "one, two", "she said \"hi\""},
                                {"", "line\r\nbreak"},
                                {"last", "row"}};
    EXPECT_EQ(rows, expected);
}

TEST(CsvReaderTest, DropsThePaddingOfEmptyCellsThatSpreadsheetProgramsAdd) {
    const SheetRows expected = {{"{LIST_A}", "x"}, {}, {"", "1"}, {"a", "", "b"}};
    // Empty cells go only from the end of a row; those before a value stay, so columns keep their
    // letters. A row of nothing but commas remains as an empty row, which keeps the numbers of the
    // rows below it right.
    EXPECT_EQ(ReadCsv("{LIST_A},x,,\n,,,\n,1,,\na,,b,\n", "A"), expected);
    // The final line break ends the row and does not start another one.
    EXPECT_EQ(ReadCsv("a,\n", "A"), SheetRows{{"a"}});
    EXPECT_EQ(ReadCsv("", "A"), SheetRows{});
    EXPECT_EQ(ReadCsv("a\rb", "A"), (SheetRows{{"a"}, {"b"}}));
}

struct CsvErrorCase {
    const char* name;
    const char* text;
    const char* where;
    const char* problem;
};

class CsvReaderErrorTest : public testing::TestWithParam<CsvErrorCase> {};

// An unclosed quote is reported at the cell where it opens, not at the end of the text where it is
// noticed.
TEST_P(CsvReaderErrorTest, NamesTheSheetRowAndColumn) {
    const CsvErrorCase& c = GetParam();
    try {
        (void)ReadCsv(c.text, "Items");
        FAIL() << "read " << c.text;
    } catch (const SheetError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with(c.where)) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

// Rows are sheet rows: the quoted line break in the first row does not count as a row.
INSTANTIATE_TEST_SUITE_P(
    Errors, CsvReaderErrorTest,
    testing::Values(CsvErrorCase{"NeverClosed", "a,\"x\ny\"\nb,c,\"open\n", "sheet \"Items\", row 2, column C:",
                                 "never closed"},
                    CsvErrorCase{"TextAfterClosingQuote", "a,\"x\"y,z", "sheet \"Items\", row 1, column B:",
                                 "follows the closing quote"},
                    CsvErrorCase{"QuoteInsideUnquotedCell", "a\nb,5\"", "sheet \"Items\", row 2, column B:",
                                 "quote inside a cell"}),
    [](const testing::TestParamInfo<CsvErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace QuelLibrary::GoogleSheets
