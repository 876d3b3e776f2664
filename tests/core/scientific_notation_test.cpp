/*
 * Pins down how a number kept as a mantissa and a power of ten behaves through its public
 * interface: construction, arithmetic, comparison, display text and parsing. Most tests build
 * values with a short helper and pass results to a second one that checks the mantissa within a
 * tolerance and the order exactly. Where many inputs share one check, a table of cases feeds a
 * parameterised test instead. The tests share no changing state, so they may run in any order.
 */
#include "core/scientific_notation.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <string>
#include <vector>

#include "core/number_notation.h"
#include "core/data/scientific_notation_data.h"

namespace Game {
namespace {

ScientificNotation Scn(double mantissa, int order) {
    return ScientificNotation(mantissa, order);
}

// The tolerance is absolute, which suits mantissas between 1 and 10. The order gets no slack: a
// result a hair under 1000, held as 9.99... at order 2, fails against 1 at order 3 although the
// amounts nearly agree.
void ExpectScn(ScientificNotation actual, double mantissa, int order) {
    EXPECT_NEAR(actual.Mantissa(), mantissa, 1e-12) << actual;
    EXPECT_EQ(actual.Order(), order) << actual;
}

TEST(ScientificNotationTest, NormalisesTheMantissaIntoOneToTen) {
    ExpectScn(ScientificNotation(0.5), 5, -1);
    ExpectScn(ScientificNotation(0.05), 5, -2);
    ExpectScn(ScientificNotation(999), 9.99, 2);
    ExpectScn(ScientificNotation(150), 1.5, 2);
    ExpectScn(Scn(150, 2), 1.5, 4);
    ExpectScn(ScientificNotation(0.0), 0, 0);
    // pow(0.1, 6) * 1e6 leaves noise in the last place, and it is kept.
    const ScientificNotation million(1e6);
    EXPECT_EQ(million.Order(), 6);
    // Exact equality on purpose: the noise is far smaller than the 1e-12 that ExpectScn allows, so
    // that helper would also pass a mantissa tidied to 1.0.
    EXPECT_EQ(million.Mantissa(), std::pow(0.1, 6) * 1e6);
    EXPECT_NE(million.Mantissa(), 1.0);
}

TEST(ScientificNotationTest, ValuesBelowTheNormalDoubleRangeKeepAFiniteMantissa) {
    // 0.1^e overflows for the orders of subnormal doubles; the mantissa must still be in
    // [1, 10). Such doubles hold only a few digits, hence the loose tolerance.
    struct Tiny {
        ScientificNotation value;
        double mantissa;
        int order;
    };
    // With 314 zeros after the point, the 1 of "15" lands on decimal place 315, so the text reads
    // as 1.5e-315.
    const std::string zeros(314, '0');
    // The tiny values arrive by each route: the double constructor, a mantissa with its own order
    // (-318 + 7 = -311), a product with a double (3 - 315 = -312) and parsed text.
    for (const Tiny& c :
         {Tiny{ScientificNotation(5e-320), 5, -320}, Tiny{ScientificNotation(-3e-310), -3, -310},
          Tiny{Scn(2.5e-318, 7), 2.5, -311}, Tiny{Scn(2, 3) * 1e-315, 2, -312},
          Tiny{ScientificNotation::FromString("0." + zeros + "15"), 1.5, -315}}) {
        // 5e-320 is only about 10,000 steps of the smallest subnormal, so rounding to a step can
        // shift its mantissa by roughly 0.00025. ExpectScn would reject that.
        EXPECT_NEAR(c.value.Mantissa(), c.mantissa, 1e-3) << c.value;
        EXPECT_EQ(c.value.Order(), c.order) << c.value;
    }
}

TEST(ScientificNotationTest, AdditionAlignsOrdersAndIgnoresFarAwayTerms) {
    // The aligned mantissas give 9.99 + 0.01 = 10, which has to be normalised again to 1 with the
    // order raised to 3.
    ExpectScn(ScientificNotation(999) + ScientificNotation(1), 1, 3);
    // Twelve orders apart, the 5 is dropped. Had it been added, the mantissa would be off by
    // 5e-12, which the tolerance of ExpectScn still notices.
    ExpectScn(Scn(1, 12) + ScientificNotation(5), 1, 12);
    // A gap of nine orders still counts: 5 becomes 5e-9 beside the mantissa 1. The swapped pair
    // below shows that the larger term may stand on either side.
    ExpectScn(Scn(1, 9) + ScientificNotation(5), 1.000000005, 9);
    ExpectScn(ScientificNotation(5) + Scn(1, 9), 1.000000005, 9);
    ExpectScn(ScientificNotation(2) + ScientificNotation(3), 5, 0);
    ExpectScn(ScientificNotation(7) + ScientificNotation(), 7, 0);
    ExpectScn(ScientificNotation() + ScientificNotation(7), 7, 0);
}

TEST(ScientificNotationTest, ZeroCarryingAnOrderStillActsAsZero) {
    // An amount spent down to nothing keeps its order; the next small income must count.
    const ScientificNotation emptied = Scn(3, 20) - Scn(3, 20);
    // The checks below mean something only for a zero that still has order 20, so a failure here
    // ends the test.
    ASSERT_TRUE(emptied.IsZero());
    ASSERT_EQ(emptied.Order(), 20);
    // Judged by order alone, the 5 would be twenty orders too small to count and the income would
    // vanish.
    ExpectScn(emptied + ScientificNotation(5), 5, 0);
    EXPECT_TRUE(emptied < Scn(1, 10));
    EXPECT_FALSE(emptied >= Scn(1, 10));
    EXPECT_FALSE(ScientificNotation() > ScientificNotation(0.5));
    EXPECT_TRUE(ScientificNotation() <= ScientificNotation(0.5));
    // Multiplying two big numbers adds their orders even when one mantissa is zero, so 0 + 30
    // survives. Multiplying by a plain 0.0 resets the order to 0, as the multiplication test
    // shows.
    const ScientificNotation product = ScientificNotation() * Scn(2, 30);
    EXPECT_TRUE(product.IsZero());
    EXPECT_EQ(product.Order(), 30);
    // Shown as nothing, not with the prefix of the order it carries.
    EXPECT_EQ(emptied.ToString(), "0");
    EXPECT_EQ(product.ToString(), "0");
    // Order 2100 lies past the last letter prefix, where other amounts switch to the exponent
    // form. Zero must be caught before that choice too.
    EXPECT_EQ(Scn(0, 2100).ToString(), "0");
}

TEST(ScientificNotationTest, SubtractionStopsAtZero) {
    EXPECT_TRUE((ScientificNotation(5) - ScientificNotation(7)).IsZero());
    // Equal mantissas at different orders: a smaller order on the left is enough to stop at zero.
    EXPECT_TRUE((Scn(1, 3) - Scn(1, 4)).IsZero());
    // At ten orders apart the subtrahend is ignored; at nine, on the next line, it counts: 1 -
    // 5e-9 = 0.999999995, normalised to 9.99999995 at order 8.
    ExpectScn(Scn(1, 10) - ScientificNotation(5), 1, 10);
    ExpectScn(Scn(1, 9) - ScientificNotation(5), 9.99999995, 8);
    ExpectScn(ScientificNotation(1000) - ScientificNotation(1), 9.99, 2);
    ExpectScn(ScientificNotation(8) - ScientificNotation(), 8, 0);
    // Only zeroness is checked, because the difference keeps the order of its operands.
    const ScientificNotation nothing = ScientificNotation(500) - ScientificNotation(500);
    EXPECT_TRUE(nothing.IsZero());
}

TEST(ScientificNotationTest, MultiplicationAndDivision) {
    // 2 * 5 = 10 normalises to 1 and carries one into the order: 3 + 4 + 1 = 8.
    ExpectScn(Scn(2, 3) * Scn(5, 4), 1, 8);
    ExpectScn(Scn(2, 3) * 0.25, 5, 2);
    EXPECT_TRUE((Scn(2, 3) * 0.0).IsZero());
    EXPECT_EQ((Scn(2, 3) * 0.0).Order(), 0);
    ExpectScn(ScientificNotation(6) / ScientificNotation(3), 2, 0);
    ExpectScn(ScientificNotation(1) / ScientificNotation(4), 2.5, -1);
    // 1 / 4 = 0.25 normalises to 2.5 and borrows one from the order: 20 - 5 - 1 = 14.
    ExpectScn(Scn(1, 20) / Scn(4, 5), 2.5, 14);
    // 1 / 3e9 is about 3.3e-10: below the precision horizon.
    EXPECT_TRUE((ScientificNotation(1) / Scn(3, 9)).IsZero());
    // Order -9 is the lowest a quotient may have. 1 / 2e8 = 5e-9 is kept, while 1 / 2e9 = 5e-10 on
    // the next line becomes zero.
    ExpectScn(ScientificNotation(1) / Scn(2, 8), 5, -9);
    EXPECT_TRUE((ScientificNotation(1) / Scn(2, 9)).IsZero());
    EXPECT_TRUE((ScientificNotation() / ScientificNotation(3)).IsZero());
}

TEST(ScientificNotationTest, ComparisonsRoundMantissasToNineDecimals) {
    // Both mantissas round to 1.000000000, so neither is greater and both "or equal" forms hold,
    // although the stored doubles differ.
    const ScientificNotation a = Scn(1.0000000001, 5);
    const ScientificNotation b = Scn(1.0000000004, 5);
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(b > a);
    EXPECT_FALSE(a < b);
    EXPECT_TRUE(a >= b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(b >= a && b <= a);

    const ScientificNotation c = Scn(1.000000002, 5);
    EXPECT_TRUE(c > a);
    EXPECT_TRUE(a < c);
    EXPECT_FALSE(a >= c);

    // Rounded, not cut: 1.0000000006 counts as 1.000000001, 1.0000000004 as 1.
    EXPECT_TRUE(Scn(1.0000000006, 0) > Scn(1.0000000004, 0));
    EXPECT_TRUE(Scn(1.0000000006, 0) >= Scn(1.000000001, 0));
    EXPECT_TRUE(Scn(1.0000000006, 0) <= Scn(1.000000001, 0));
}

TEST(ScientificNotationTest, ComparisonsLetTheOrderDecideFirst) {
    EXPECT_TRUE(Scn(1, 6) > Scn(9.9, 5));
    EXPECT_TRUE(Scn(9.9, 5) < Scn(1, 6));
    EXPECT_TRUE(Scn(1, 6) >= Scn(9.9, 5));
    EXPECT_FALSE(Scn(1, 6) <= Scn(9.9, 5));
    EXPECT_TRUE(ScientificNotation(3) > ScientificNotation());
    EXPECT_TRUE(ScientificNotation() >= ScientificNotation());
    EXPECT_TRUE(ScientificNotation() <= ScientificNotation());
    EXPECT_FALSE(ScientificNotation() < ScientificNotation());
    // Against zero the sign of the mantissa decides.
    EXPECT_TRUE(ScientificNotation(-3) < ScientificNotation());
}

// What each comparison answers where signs, zeros and the ends of the order range meet.
struct ComparisonCase {
    // Printed when a check fails, to tell which row it came from.
    const char* what;
    ScientificNotation a;
    ScientificNotation b;
    // The rows fill these by position, so changing the order here silently swaps the expected
    // answers.
    bool greater, less, greaterOrEqual, lessOrEqual;
};

class ScientificNotationComparisonTest : public ::testing::TestWithParam<ComparisonCase> {};

// Each operator is checked by itself with a non-fatal EXPECT, so one failing row reports every
// operator that disagrees.
TEST_P(ScientificNotationComparisonTest, AnswersAsTheOrderThenTheRoundedMantissaSay) {
    const ComparisonCase& c = GetParam();
    EXPECT_EQ(c.a > c.b, c.greater) << c.what;
    EXPECT_EQ(c.a < c.b, c.less) << c.what;
    EXPECT_EQ(c.a >= c.b, c.greaterOrEqual) << c.what;
    EXPECT_EQ(c.a <= c.b, c.lessOrEqual) << c.what;
}

// The ends of the order range, where results saturate. The rows that use them would expose a
// comparison that subtracts orders, since kTop - kBottom overflows an int.
constexpr int kTop = std::numeric_limits<int>::max();
constexpr int kBottom = std::numeric_limits<int>::min();

// Rows follow one of three patterns: greater, less or equal, and >= is the opposite of < in each.
// For the tie at 1.0000000005, scaling by 1e9 gives 1000000000.5, which goes to the even
// 1000000000 and so equals 1.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ScientificNotationComparisonTest,
    ::testing::Values(
        ComparisonCase{"equal mantissas, larger order", Scn(3, 8), Scn(3, 7), true, false, true, false},
        ComparisonCase{"equal mantissas, smaller order", Scn(3, -8), Scn(3, -7), false, true, false, true},
        ComparisonCase{"the same value", Scn(3, 7), Scn(3, 7), false, false, true, true},
        // A negative amount at a larger order still wins on the order.
        ComparisonCase{"negative at a larger order", Scn(-2, 5), Scn(2, 3), true, false, true, false},
        ComparisonCase{"both negative, same order", Scn(-2, 5), Scn(-3, 5), true, false, true, false},
        ComparisonCase{"negative beside zero", Scn(-2, 5), ScientificNotation(), false, true, false, true},
        ComparisonCase{"zero beside negative", Scn(0, 9), Scn(-2, -5), true, false, true, false},
        ComparisonCase{"zero at a high order beside a small amount", Scn(0, 50), Scn(1, -3), false, true, false, true},
        ComparisonCase{"small amount beside a zero at a high order", Scn(1, -3), Scn(0, 50), true, false, true, false},
        ComparisonCase{"zeros at different orders", Scn(0, 50), Scn(0, -50), false, false, true, true},
        ComparisonCase{"saturated top beside a large amount", Scn(1, kTop), Scn(9.9, kTop - 1), true, false, true, false},
        ComparisonCase{"both at the saturated top", Scn(9.5, kTop), Scn(2, kTop), true, false, true, false},
        ComparisonCase{"saturated bottom beside one", Scn(9.5, kBottom), Scn(1, 0), false, true, false, true},
        ComparisonCase{"saturated bottom beside zero", Scn(9.5, kBottom), ScientificNotation(), true, false, true, false},
        ComparisonCase{"top beside bottom", Scn(1, kTop), Scn(9, kBottom), true, false, true, false},
        ComparisonCase{"half a billionth rounds to even", Scn(1.0000000005, 3), Scn(1, 3), false, false, true, true},
        // 3.0000000015 is exactly half-way in doubles too: it rounds up to the even 3.000000002.
        ComparisonCase{"half-way rounds up to even", Scn(3.0000000015, 3), Scn(3.000000001, 3), true, false, true, false},
        ComparisonCase{"half-way rounded up equals the even neighbour", Scn(3.0000000015, 3), Scn(3.000000002, 3), false, false, true, true}));

TEST(ScientificNotationTest, Powers) {
    const ScientificNotation x = Scn(3.7, 12);
    ExpectScn(ScientificNotation::Pow(x, 0), 1, 0);
    // Power 1 must hand back the very same value, hence exact equality instead of ExpectScn.
    const ScientificNotation same = ScientificNotation::Pow(x, 1);
    EXPECT_EQ(same.Mantissa(), x.Mantissa());
    EXPECT_EQ(same.Order(), x.Order());
    // No reciprocal is taken: a negative power gives the base back.
    ExpectScn(ScientificNotation::Pow(x, -2), 3.7, 12);
    // 3.7 squared is 13.69, so the order is 12 + 12 plus one carried. The cube, 50.653, likewise
    // carries one onto 36.
    ExpectScn(ScientificNotation::Pow(x, 2), 1.369, 25);
    ExpectScn(ScientificNotation::Pow(x, 3), 5.0653, 37);
    const ScientificNotation growth = ScientificNotation::Pow(1.15, 10);
    EXPECT_EQ(growth.Order(), 0);
    // The expected value is written to ten decimals, so a tighter tolerance would test the literal
    // and not the result.
    EXPECT_NEAR(growth.Mantissa(), 4.0455577357, 1e-10);
}

TEST(ScientificNotationTest, ProcentIsTheShareClampedToOne) {
    EXPECT_EQ(ScientificNotation::Procent(ScientificNotation(100), ScientificNotation(100)), 1.0f);
    // The first argument is the whole and the second the part: 300 of 100 is cut to 1. A whole of
    // zero gives 0 instead of a division by zero.
    EXPECT_EQ(ScientificNotation::Procent(ScientificNotation(100), ScientificNotation(300)), 1.0f);
    EXPECT_EQ(ScientificNotation::Procent(ScientificNotation(), ScientificNotation(3)), 0.0f);
    EXPECT_EQ(ScientificNotation::Procent(ScientificNotation(3), ScientificNotation()), 0.0f);
    EXPECT_NEAR(ScientificNotation::Procent(ScientificNotation(200), ScientificNotation(50)), 0.25f, 1e-7f);
    EXPECT_NEAR(ScientificNotation::Procent(Scn(4, 8), Scn(1, 6)), 0.0025f, 1e-9f);
    // A float can hold 1e-20, so the exact zero shows that a share this small is dropped before
    // the conversion.
    EXPECT_EQ(ScientificNotation::Procent(Scn(1, 20), ScientificNotation(1)), 0.0f);
}

TEST(ScientificNotationTest, ToIntRoundsOnlyBelowTheUnits) {
    // Despite the name, the result need not be whole: at order -2 the mantissa keeps two decimals,
    // leaving 0.0123. From the units up the value passes through untouched, so 1234.5678 keeps its
    // fraction.
    ExpectScn(Scn(1.23456, -2).ToInt(), 1.23, -2);
    ExpectScn(Scn(5, -1).ToInt(), 5, -1);
    const ScientificNotation big = Scn(1.2345678, 3);
    EXPECT_EQ(big.ToInt().Mantissa(), big.Mantissa());
    EXPECT_EQ(big.ToInt().Order(), 3);
}

struct DisplayCase {
    double mantissa;
    int order;
    const char* text;
};

class ScientificNotationDisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(ScientificNotationDisplayTest, ShowsThePrefixedText) {
    const DisplayCase& c = GetParam();
    // The notation is named explicitly so that the expected texts do not rest on what ToString()
    // picks by itself.
    EXPECT_EQ(Scn(c.mantissa, c.order).ToString(NumberNotation::Game), c.text);
}

// Below order 5 the text is a whole number with commas, and halves go up (2.5 shows "3"), unlike
// the ties to even in comparisons. From order 5 the prefix changes every three orders: the first
// order of a group shows no decimals, the next two show three. Letter pairs start with aa at order
// 17; 26 * 26 pairs of three orders each end at 17 + 2028 = 2045, where the exponent form takes
// over.
INSTANTIATE_TEST_SUITE_P(
    Examples, ScientificNotationDisplayTest,
    testing::Values(
        DisplayCase{7, 0, "7"}, DisplayCase{1.2345, 4, "12,345"}, DisplayCase{9.9999, 4, "99,999"},
        DisplayCase{5, -1, "1"}, DisplayCase{2.5, 0, "3"}, DisplayCase{0, 0, "0"}, DisplayCase{1, 5, "100K"},
        DisplayCase{1.23456, 5, "123K"}, DisplayCase{9.99999, 5, "1,000K"}, DisplayCase{1, 6, "1.000K"},
        DisplayCase{1.234567, 6, "1.235K"}, DisplayCase{1.2345678, 7, "12.346K"},
        DisplayCase{1.23456789, 8, "123M"}, DisplayCase{1, 9, "1.000M"}, DisplayCase{2.5, 11, "250B"},
        DisplayCase{1, 14, "100T"}, DisplayCase{9.99, 16, "99.900T"}, DisplayCase{1.5, 17, "150aa"},
        DisplayCase{1, 18, "1.000aa"}, DisplayCase{4.2, 40, "42.000ah"}, DisplayCase{1, 92, "100az"},
        DisplayCase{1, 95, "100ba"}, DisplayCase{1.5, 2042, "150zz"}, DisplayCase{1.5, 2044, "15.000zz"},
        DisplayCase{1.5, 2045, "1.500e2045"}, DisplayCase{2.25, 99999, "2.250e99999"}));

TEST(ScientificNotationTest, FromStringReadsPlainAndExponentForms) {
    // Empty text is zero, not a format error.
    EXPECT_TRUE(ScientificNotation::FromString("").IsZero());
    ExpectScn(ScientificNotation::FromString("1.5E+3"), 1.5, 3);
    ExpectScn(ScientificNotation::FromString("2e10"), 2, 10);
    ExpectScn(ScientificNotation::FromString("2.5e-3"), 2.5, -3);
    ExpectScn(ScientificNotation::FromString("100"), 1, 2);
    ExpectScn(ScientificNotation::FromString("150e2"), 1.5, 4);
    // Commas between digits are skipped, so the grouped text that ToString produces for small
    // amounts can be read back.
    ExpectScn(ScientificNotation::FromString("12,345"), 1.2345, 4);
    ExpectScn(ScientificNotation::FromString(" 42 "), 4.2, 1);
    ExpectScn(ScientificNotation::FromString("1.e5"), 1, 5);
    ExpectScn(ScientificNotation::FromString(".5"), 5, -1);
    // The exponent goes straight into the order, so values far beyond the range of a double can be
    // read.
    ExpectScn(ScientificNotation::FromString("1e400"), 1, 400);
    ExpectScn(ScientificNotation::FromString("7e 3"), 7, 3);
    EXPECT_LT(ScientificNotation::FromString("-4").Mantissa(), 0);
}

// This round trip holds for the exponent form. Text with a letter prefix cannot be read back:
// "1.5aa" raises the prefix error.
TEST(ScientificNotationTest, ReadsBackWhatItShowsBeyondThePrefixes) {
    const ScientificNotation value = Scn(1.5, 2045);
    ExpectScn(ScientificNotation::FromString(value.ToString()), 1.5, 2045);
}

struct BadText {
    const char* text;
    const char* message;
};

class ScientificNotationBadTextTest : public testing::TestWithParam<BadText> {};

TEST_P(ScientificNotationBadTextTest, RaisesTheFormatMessage) {
    try {
        // An exception of another type is not caught below and fails the test as well.
        ScientificNotation::FromString(GetParam().text);
        FAIL() << "accepted " << GetParam().text;
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

// Both texts are compared character by character, so rewording them in the parser breaks these
// tests.
constexpr const char* kPrefix = "The prefix is not in the correct format";
constexpr const char* kValue = "The value is not in the correct format";

// Letters straight after a number give the prefix error, other malformed text the value error. A
// capital E needs a sign: "1.5E+3" is read, but "1E3" counts as a prefix. The last row is a plain
// number too long for a double; it is refused, whereas "1e400" is accepted because its size sits
// in the exponent.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScientificNotationBadTextTest,
    testing::Values(
        BadText{"1.5K", kPrefix}, BadText{"3M", kPrefix}, BadText{"1E3", kPrefix}, BadText{"2e", kPrefix},
        BadText{"1.5aa", kPrefix}, BadText{"1a2b", kValue}, BadText{"1e5x", kValue}, BadText{"abc", kValue},
        BadText{"-", kValue}, BadText{".", kValue}, BadText{"1..2", kValue}, BadText{"1E+", kValue},
        BadText{"1e+", kValue}, BadText{"1e99999999999", kValue}, BadText{"Infinity", kValue},
        BadText{"NaN", kValue}, BadText{"1 000", kValue}, BadText{",5", kValue}, BadText{"1.5 K", kValue},
        BadText{"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
                kValue}));

TEST(ScientificNotationTest, FromStringOnArbitraryTextRaisesOnlyTheFormatErrors) {
    const std::string alphabet = "0123456789.,+-eEKa ";
    // The fixed seed gives the same 20000 texts on every run, so a failure can be repeated.
    std::uint64_t state = 12345;
    int accepted = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top four bits give a length from 0 to 15, so empty texts occur too.
        const int length = static_cast<int>(state >> 60);
        for (int i = 0; i < length; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            // The low bits of this kind of generator repeat after short periods, so the index is
            // taken from higher ones.
            text.push_back(alphabet[(state >> 33) % alphabet.size()]);
        }
        try {
            const ScientificNotation value = ScientificNotation::FromString(text);
            EXPECT_TRUE(std::isfinite(value.Mantissa())) << text;
            ++accepted;
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message == kValue || message == kPrefix) << text << ": " << message;
        }
    }
    // Without this floor, a parser that threw on every text would pass.
    EXPECT_GT(accepted, 100);
}

TEST(ScientificNotationDataTest, KeepsTheValueAsStoredAndNormalisesWhenRead) {
    // The record holds 150 and 2 as given; ToScn normalises them to 1.5 at order 4.
    const Data::ScientificNotationData record(150, 2);
    ExpectScn(record.ToScn(), 1.5, 4);
    const Data::ScientificNotationData copy(Scn(2.5, 7));
    EXPECT_EQ(copy.Mantissa, 2.5);
    EXPECT_EQ(copy.Order, 7);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// Orders past the 32-bit range stop at its ends: a wrapped order would turn a vast amount into
// a vanishing one. Inside the range nothing changes.
TEST(ScientificNotationTest, SumsAndProductsSaturateTheirOrderInsteadOfWrapping) {
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    // With 9.5 at the highest order, even a doubling to 19 must carry one, which the order has no
    // room for.
    const ScientificNotation huge(9.5, top);
    EXPECT_EQ((huge + huge).Order(), top);
    // The mantissa must survive when the order is held at its end.
    EXPECT_GT((huge + huge).Mantissa(), 1.0);
    EXPECT_EQ((huge * huge).Order(), top);
    EXPECT_EQ((huge * 20.0).Order(), top);
    EXPECT_EQ(ScientificNotation(150.0, top).Order(), top);
    EXPECT_EQ(ScientificNotation::Pow(huge, 3).Order(), top);
    const ScientificNotation tiny(1.0, -2000000000);
    // The exact order, -4000000000, does not fit an int and stops at the bottom. The quotient on
    // the next line reaches +4000000000 and stops at the top.
    EXPECT_EQ((tiny * tiny).Order(), bottom);
    EXPECT_EQ((ScientificNotation(1.0, 2000000000) / tiny).Order(), top);
    // Inside the range a product keeps its exact order.
    EXPECT_EQ((ScientificNotation(5.0, 1000000000) * ScientificNotation(3.0, 1000000000)).Order(), 2000000001);
}

}  // namespace
}  // namespace Game
