/*
 * Holds the number routines to the behaviour of std::to_chars and std::from_chars: the bits of a
 * double, its shortest text, and reading that text back. Writing and reading each have a normal
 * entry point and a fallback, and the tables run both against the same expectations. A long random
 * run then writes with the fallback, compares the text with the standard's where the library
 * offers it, and reads it back to the identical bits. Agreement matters because text written by
 * one build may be read by another.
 */
#include "base/portable_numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace Game::Portable {
namespace {

// The result of the call bounds the string, so no terminating null is needed. The characters are
// copied into the string before the local buffer goes away.
std::string Shortest(double value) {
    char buffer[kShortestDoubleMax];
    return {buffer, ShortestDouble(buffer, buffer + sizeof buffer, value)};
}

std::string Fallback(double value) {
    char buffer[kShortestDoubleMax];
    return {buffer, ShortestDoubleFallback(buffer, buffer + sizeof buffer, value)};
}

TEST(PortableNumbers, BitCastReadsTheBitsOfADouble) {
    // The static_assert also proves that the cast works at compile time. In IEEE 754 form 1.0 has
    // the biased exponent 1023, or 0x3FF, over an empty fraction.
    static_assert(BitCast<std::uint64_t>(1.0) == 0x3FF0000000000000u);
    EXPECT_EQ(BitCast<double>(std::uint64_t{0xC000000000000000u}), -2.0);
    EXPECT_EQ(BitCast<std::uint32_t>(1.5f), 0x3FC00000u);
}

TEST(PortableNumbers, ShortestDoubleLaysOutTheDigitsAsTheStandardDoes) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.0, "0"},       {-0.0, "-0"},          {1.0, "1"},          {0.1, "0.1"},
                 {1e15, "1e+15"},  {123456.0, "123456"},  {1e-5, "1e-05"},     {0.0001, "1e-04"},  {0.001, "0.001"}, {3544089755670310551552.0, "3544089755670310551552"},
                 {1.5e20, "1.5e+20"}, {-2.5e-300, "-2.5e-300"}, {1e100, "1e+100"}, {100.0, "100"},
                 {1234567.0, "1234567"}, {1.2000000476837158, "1.2000000476837158"},
                 {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e+308"},
                 {std::numeric_limits<double>::infinity(), "inf"}, {-std::numeric_limits<double>::infinity(), "-inf"}};
    // The shorter of the plain and the exponent form is chosen, and a tie goes to the plain one.
    // 0.0001 needs 6 characters against 5 for 1e-04, so it gets an exponent; 0.001 ties with 1e-03
    // at 5 and stays plain. The 22-digit integer also ties, and is written with its exact digits
    // and not padded with zeros. Exponents have at least two digits.
    for (const auto& c : cases) {
        EXPECT_EQ(Shortest(c.value), c.text) << c.text;
        EXPECT_EQ(Fallback(c.value), c.text) << c.text;
    }
}

// Natively both exist: the fallback the web build uses must write what the standard writes,
// over doubles of every size (random bits) and over short decimals (the numbers saves hold).
TEST(PortableNumbers, FallbackTextMatchesTheStandardAndReadsBack) {
    // A fixed seed lets a failing value be met again on the next run.
    std::mt19937_64 random(17);
    for (int i = 0; i < 200000; ++i) {
        double value = BitCast<double>(random());
        // Odd rounds replace the random bits by a number of up to five digits divided by a power
        // of ten between 1 and 10^11.
        if (i % 2 == 1) value = static_cast<double>(random() % 100000) / std::pow(10.0, static_cast<double>(random() % 12));
        // Random bits can also form infinities and NaN, and a NaN would not fit the comparison of
        // text and bits below.
        if (!std::isfinite(value)) continue;
        const std::string text = Fallback(value);
#if defined(__cpp_lib_to_chars)
        char buffer[64];
        const std::string standard(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
        ASSERT_EQ(text, standard);
#endif
        double back = 0.0;
        const auto read = ParseDoubleFallback(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(read.ec, std::errc());
        ASSERT_EQ(read.ptr, text.data() + text.size());
        // Comparing bits is stricter than comparing values: it tells -0.0 from 0.0, which ==
        // treats as equal.
        ASSERT_EQ(BitCast<std::uint64_t>(back), BitCast<std::uint64_t>(value)) << text;
    }
}

TEST(PortableNumbers, ParseDoubleTakesWhatTheStandardTakesAndStopsWhereItStops) {
    const struct {
        const char* text;
        std::errc error;
        std::size_t used;
        double value;  // what a successful read gives; 7 (the value before) otherwise
    } cases[] = {
        {"1.5", std::errc(), 3, 1.5},          {"-2e3", std::errc(), 4, -2000.0},   {".5", std::errc(), 2, 0.5},
        {"5.", std::errc(), 2, 5.0},           {"1e", std::errc(), 1, 1.0},         {"1e+", std::errc(), 1, 1.0},
        {"2E-2x", std::errc(), 4, 0.02},       {"0x10", std::errc(), 1, 0.0},       {"inf", std::errc(), 3, HUGE_VAL},
        {"-Infinity", std::errc(), 9, -HUGE_VAL}, {"12abc", std::errc(), 2, 12.0},
        {"", std::errc::invalid_argument, 0, 7.0},   {"+1", std::errc::invalid_argument, 0, 7.0},
        {" 1", std::errc::invalid_argument, 0, 7.0}, {"-", std::errc::invalid_argument, 0, 7.0},
        {".", std::errc::invalid_argument, 0, 7.0},  {"e5", std::errc::invalid_argument, 0, 7.0},
        {"1e400", std::errc::result_out_of_range, 5, 7.0}, {"-1e400", std::errc::result_out_of_range, 6, 7.0},
        {"1e-400", std::errc::result_out_of_range, 6, 7.0}, {"4e-320", std::errc(), 6, 4e-320},
        {"0e999", std::errc(), 5, 0.0}};
    // An exponent without digits is left unread, so "1e+" gives 1 after one character, and "0x10"
    // stops after the zero. A leading plus or space is refused. Overflow and underflow consume the
    // whole number but leave the variable alone, while the subnormal 4e-320 is accepted, and so is
    // 0e999, since zero stays zero under any exponent.
    for (const auto& c : cases) {
        const std::string text = c.text;
        for (bool fallback : {false, true}) {
            // A starting value that no successful case yields shows whether a failed read wrote to
            // the variable.
            double value = 7.0;
            const auto read = fallback ? ParseDoubleFallback(text.data(), text.data() + text.size(), value)
                                       : ParseDouble(text.data(), text.data() + text.size(), value);
            EXPECT_EQ(read.ec, c.error) << text << (fallback ? " (fallback)" : "");
            // For text that is no number at all only the error and the untouched value are
            // checked, not the position.
            if (c.error != std::errc::invalid_argument) {
                EXPECT_EQ(read.ptr - text.data(), static_cast<std::ptrdiff_t>(c.used)) << text;
            }
            EXPECT_EQ(value, c.value) << text << (fallback ? " (fallback)" : "");
        }
    }
    // NaN is kept out of the table because it never compares equal, not even to itself. The
    // bracketed part belongs to the number and must be consumed with it.
    double nan = 0.0;
    const std::string text = "nan(x1)";
    const auto read = ParseDoubleFallback(text.data(), text.data() + text.size(), nan);
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_EQ(read.ptr, text.data() + text.size());
}

}  // namespace
}  // namespace Game::Portable
