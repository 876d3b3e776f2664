/*
 * Runs the number command in process, with string streams in place of the console, and checks its
 * exit status and both outputs. Calculate is the single way in; the parameterized suite covers
 * expressions that succeed, and the two plain tests cover those that end with status 2 and a
 * message on the error stream.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../tools/number/number_calculator.h"

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome Calculate(std::vector<std::string> arguments, bool raw = false) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = Tools::Number::RunNumberCommand(arguments, raw, out, err);
    return {status, out.str(), err.str()};
}

struct Case {
    std::vector<std::string> arguments;
    // When set, the line is the mantissa and the power of ten: 1 / 4 gives "2.5 -1", which is 2.5
    // times 10 to the power -1.
    bool raw;
    const char* line;
};

// Readable test names in ctest instead of the bytes of the case.
void PrintTo(const Case& c, std::ostream* os) {
    for (const auto& argument : c.arguments) *os << argument << ' ';
    *os << (c.raw ? "--raw" : "");
}

class NumberCommandTest : public testing::TestWithParam<Case> {};

TEST_P(NumberCommandTest, PrintsOneLine) {
    const Outcome run = Calculate(GetParam().arguments, GetParam().raw);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(GetParam().line) + "\n");
    EXPECT_EQ(run.err, "");
}

// An expression may come as one text or split into three arguments; both forms of 999 + 1 print
// the same. 5 - 7 stops at 0 instead of going negative, and the >= case holds although its left
// side is slightly smaller, since so small a difference counts as equal.
INSTANTIATE_TEST_SUITE_P(
    Expressions, NumberCommandTest,
    testing::Values(Case{{"999999"}, false, "1,000K"}, Case{{"1.5E+3"}, true, "1.5 3"},
                    Case{{"1.5e17"}, false, "150aa"}, Case{{"999", "+", "1"}, false, "1,000"},
                    Case{{"999 + 1"}, false, "1,000"}, Case{{"2 * 3"}, true, "6 0"},
                    Case{{"5", "-", "7"}, false, "0"}, Case{{"2e10", "*", "3"}, false, "60.000M"},
                    Case{{"1", "/", "4"}, true, "2.5 -1"}, Case{{"1e12 + 5"}, false, "1.000B"},
                    Case{{"1.0000000001e5", ">=", "1.0000000004e5"}, false, "true"},
                    Case{{"3", "<", "2"}, false, "false"}, Case{{"3 > 2"}, false, "true"},
                    Case{{"2", "<=", "2"}, false, "true"}, Case{{" 7  *  2 "}, false, "14"},
                    Case{{""}, false, "0"}, Case{{"", "+", "5"}, true, "5 0"}));

TEST(NumberCommandErrorsTest, ATextTheGameRejectsIsReportedWithItsMessage) {
    const Outcome prefix = Calculate({"1.5K"});
    EXPECT_EQ(prefix.status, 2);
    EXPECT_EQ(prefix.out, "");
    EXPECT_EQ(prefix.err, "The prefix is not in the correct format\n");

    const Outcome value = Calculate({"3", "+", "1a2b"});
    EXPECT_EQ(value.status, 2);
    EXPECT_EQ(value.err, "The value is not in the correct format\n");

    // Spaces alone are rejected, unlike the empty text, which counts as 0.
    const Outcome blank = Calculate({"  "});
    EXPECT_EQ(blank.status, 2);
    EXPECT_EQ(blank.err, "The value is not in the correct format\n");
}

TEST(NumberCommandErrorsTest, DivisionByZeroAndMalformedExpressionsFail) {
    const Outcome zero = Calculate({"5", "/", "0"});
    EXPECT_EQ(zero.status, 2);
    EXPECT_EQ(zero.out, "");
    EXPECT_NE(zero.err.find("divide by zero"), std::string::npos);

    // Naming the first element's type lets the compiler deduce the list's type for the bare braces
    // after it.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"1", "+"}, {"1 % 2"}, {"1", "+", "2", "+", "3"}}) {
        const Outcome run = Calculate(arguments);
        EXPECT_EQ(run.status, 2) << arguments.front();
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(run.err.empty());
    }
}

}  // namespace
