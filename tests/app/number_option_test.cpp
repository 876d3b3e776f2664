/*
 * Checks the validators that take an option as text and answer with an empty string when it is
 * accepted, or with a message when it is not. The range check's messages are compared word for
 * word, so rewording one means changing this table too.
 */
#include "app/number_option.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(NumberOption, FiniteNumbersInTheRangePassAndTheRestSayWhyInReadableNumbers) {
    struct Case {
        const char* Text;
        const char* Problem;  // empty: accepted
    };
    for (const Case& c : {Case{"0.5", ""}, Case{"0", ""}, Case{"1", ""}, Case{"1e-3", ""},
                          Case{"nan", "must be a number from 0.001 to 1, not nan"},
                          Case{"inf", "must be a number from 0.001 to 1, not inf"},
                          Case{"-inf", "must be a number from 0.001 to 1, not -inf"},
                          Case{"5", "must be a number from 0.001 to 1, not 5"},
                          Case{"1e-300", "must be a number from 0.001 to 1, not 1e-300"},
                          Case{"0x10", "must be a number from 0.001 to 1, not 0x10"},
                          Case{"", "must be a number from 0.001 to 1, not "}}) {
        const std::string expected = c.Problem;
        // Only the accepted "0" needs a minimum of 0. The other rows use 0.001, which makes "1e-3"
        // and "1" tests that both ends of the range are included.
        const double minimum = expected.empty() && std::string(c.Text) == "0" ? 0.0 : 0.001;
        EXPECT_EQ(CheckNumberOption(c.Text, minimum, 1.0), expected) << c.Text;
    }
    EXPECT_EQ(CheckNumberOption("2e9", 0.0, 1e9), "must be a number from 0 to 1000000000, not 2000000000");
}

TEST(NumberOption, ASeedIsAWholeNumberOfZeroOrMore) {
    EXPECT_EQ(CheckCountOption("0"), "");
    // This is 2^64 - 1, the largest 64-bit unsigned value; the next number up must be refused, not
    // wrapped to 0.
    EXPECT_EQ(CheckCountOption("18446744073709551615"), "");
    for (const char* bad : {"-1", "18446744073709551616", "1.5", "", "seven"})
        EXPECT_NE(CheckCountOption(bad), "") << bad;
}

}  // namespace
}  // namespace Game
