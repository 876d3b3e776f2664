/*
 * Checks number formatting with grouped thousands and a fixed number of decimals. A table covers
 * chosen edge cases, and a second test compares the formatter with a slow reference that rounds
 * the exact decimal digits of the double. That comparison concentrates on values at and next to a
 * half, where rounding errors show first.
 */
#include "core/number_format.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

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

// Halves go away from zero, so 2.5 gives 3 and not the even 2. 0.49999999999999994 is the largest
// double below 0.5; adding 0.5 and cutting off would wrongly give 1. 0.0625 is exact in binary and
// so is a real tie at three decimals. -0.0001 rounds to zero and must lose its sign.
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

// The rounding decided digit by digit on the exact decimal expansion of the double, with
// the thousands grouped afterwards.
std::string ExactOracle(double value, int decimals) {
    // Eighty decimals write the tested halves in full: the smallest, 0.0005, has its last bit at
    // 2^-63 and so needs at most 63. The value must not be negative, since a minus sign would be
    // handled as a digit.
    const std::string exact = fmt::format("{:.80f}", value);
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
    // Looking at the first dropped digit is enough, because on the exact expansion a 5 or more
    // there means a half or above.
    if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        // Carries through trailing nines. For 999.5 without decimals, 999 becomes 000, the loop
        // runs out of digits and a 1 is put in front, giving 1000.
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    // Counted from the end, so a digit added by the carry falls into the whole part.
    std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: in 1000 that is at
        // i = 1, giving 1,000.
        if (i != 0 && (whole.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(whole[i]);
    }
    if (decimals == 0) return grouped;
    return grouped + "." + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
}

TEST(NumberFormatRoundingTest, AgreesWithTheExactDecimalExpansionAroundHalves) {
    std::uint64_t state = 4242;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const int decimals = (state >> 40) % 2 == 0 ? 0 : 3;
        // Dividing a half by 1000 puts it midway between two thousandths, as 1234.5 becomes
        // 1.2345. The stored double often lies slightly to one side, and that side decides the
        // rounding.
        const double scale = decimals == 0 ? 1.0 : 1000.0;
        // A half-way point and its neighbours on both sides, and a plain random value.
        const double half = (static_cast<double>((state >> 20) % 100000000) + 0.5) / scale;
        // The last value takes the top 53 bits of the state as a fraction from 0 up to but not
        // including 1 and scales it to below one million.
        for (double value : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300),
                             static_cast<double>(state >> 11) * 0x1.0p-53 * 1e6}) {
            ASSERT_EQ(FormatNumber(value, decimals), ExactOracle(value, decimals))
                << fmt::format("{:.17g}", value);
        }
    }
}

}  // namespace
}  // namespace Game
