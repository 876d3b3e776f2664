#include "core/number_format.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

struct FormatCase {
    double value;
    int decimals;
    const char* text;
};

class NumberFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, GroupsThousandsAndRoundsHalvesAwayFromZero) {
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatTest,
    testing::Values(FormatCase{0, 0, "0"}, FormatCase{0.5, 0, "1"}, FormatCase{2.5, 0, "3"},
                    FormatCase{-2.5, 0, "-3"}, FormatCase{0.49999999999999994, 0, "0"},
                    FormatCase{999.5, 0, "1,000"}, FormatCase{1234567, 0, "1,234,567"},
                    FormatCase{123456, 0, "123,456"}, FormatCase{1.5, 3, "1.500"},
                    FormatCase{0.0625, 3, "0.063"},
                    // 1.2345 is stored as 1.23449999..., so it rounds down.
                    FormatCase{1.2345, 3, "1.234"}, FormatCase{9.9995, 3, "9.999"},
                    FormatCase{99.9996, 3, "100.000"}, FormatCase{1234.5678, 3, "1,234.568"},
                    FormatCase{-0.0001, 3, "0.000"}, FormatCase{1e21, 0, "1,000,000,000,000,000,000,000"}));

}  // namespace
}  // namespace Game
