/*
 * Fixes the exact text of large numbers in three notations and the process-wide settings that
 * choose among them. A table gives one value per row with its text in each notation, passing the
 * notation explicitly so the current setting plays no part. The later tests change the shared
 * notation and the shared number marks, so they put them back for the tests that follow. The last
 * one covers reading a notation from its stored number.
 */
#include "core/number_notation.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/scientific_notation.h"
#include "core/number_culture.h"
#include "support/number_notation_guard.h"

namespace Game {
namespace {

// The value is mantissa × 10^order, followed by its expected text in each notation.
struct NotationCase {
    double mantissa;
    int order;
    const char* game;
    const char* scientific;
    const char* shortScale;
};

class NumberNotationTest : public testing::TestWithParam<NotationCase> {};

TEST_P(NumberNotationTest, EachNotationWritesTheValueItsOwnWay) {
    const NotationCase& c = GetParam();
    const ScientificNotation value(c.mantissa, c.order);
    EXPECT_EQ(value.ToString(NumberNotation::Game), c.game);
    EXPECT_EQ(value.ToString(NumberNotation::Scientific), c.scientific);
    EXPECT_EQ(value.ToString(NumberNotation::ShortScale), c.shortScale);
}

// The short scale keeps three significant digits from 1,000 on, and rounding may carry into the
// next suffix: 999.999K becomes 1.00M. Letter pairs start with aa at 10^15 and step by 10^3; 26 ×
// 26 pairs put zz at 10^(15 + 675 × 3) = 10^2040. So 1.5e2042 is still 150zz, and at 10^2043 the
// short scale falls back to the scientific form. The game's own notation can show a different
// suffix for the same value, as 1.235K beside 1.23M.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberNotationTest,
    testing::Values(NotationCase{0, 0, "0", "0", "0"},                  // nothing
                    NotationCase{0, 40, "0", "0", "0"},                 // a zero at a high order
                    NotationCase{7, 0, "7", "7", "7"},                  // small: in full
                    NotationCase{9.996, 2, "1,000", "1,000", "1,000"},  // rounds up, still in full
                    NotationCase{1.5, 3, "1,500", "1,500", "1.50K"},    // the short scale starts at 1,000
                    NotationCase{9.99999, 5, "1,000K", "1.000e6", "1.00M"},  // carried
                    NotationCase{1.234567, 6, "1.235K", "1.235e6", "1.23M"},
                    NotationCase{1.2345678, 7, "12.346K", "1.235e7", "12.3M"},
                    NotationCase{4.56, 9, "4.560M", "4.560e9", "4.56B"},
                    NotationCase{2.5, 11, "250B", "2.500e11", "250B"},
                    NotationCase{9.996, 14, "1,000T", "9.996e14", "1.00aa"},  // carried past T
                    NotationCase{1, 15, "1.000T", "1.000e15", "1.00aa"},        // then two letters
                    NotationCase{1.5, 17, "150aa", "1.500e17", "150aa"},
                    NotationCase{1, 18, "1.000aa", "1.000e18", "1.00ab"},
                    NotationCase{4.2, 40, "42.000ah", "4.200e40", "42.0ai"},
                    NotationCase{7.77, 35, "777ag", "7.770e35", "777ag"},
                    NotationCase{1.5, 2042, "150zz", "1.500e2042", "150zz"},
                    NotationCase{1.5, 2043, "1.500zz", "1.500e2043", "1.500e2043"}));  // past zz

TEST(NumberNotationSetting, ToStringFollowsTheCurrentNotationAndEveryChangeIsAnnounced) {
    Testing::NumberNotationGuard guard;
    const ScientificNotation value(1.234567, 6);
    // Holds only if no earlier test in the process left another notation set, which is why tests
    // that change it keep a guard.
    ASSERT_EQ(CurrentNumberNotation(), NumberNotation::ShortScale) << "a new player's default";
    EXPECT_EQ(value.ToString(), "1.23M");
    SetNumberNotation(NumberNotation::Game);
    EXPECT_EQ(value.ToString(), "1.235K");

    std::vector<NumberNotation> heard;
    Subscription subscription =
        NumberNotationChanged().Subscribe([&](NumberNotation n) { heard.push_back(n); });
    // Subscribed after the switch to Game, so the list starts with this change: three calls from
    // here on, three entries.
    SetNumberNotation(NumberNotation::ShortScale);
    EXPECT_EQ(value.ToString(), "1.23M");
    SetNumberNotation(NumberNotation::ShortScale);  // unchanged, still announced
    SetNumberNotation(NumberNotation::Scientific);
    EXPECT_EQ(value.ToString(), "1.235e6");
    EXPECT_EQ(heard, (std::vector<NumberNotation>{NumberNotation::ShortScale, NumberNotation::ShortScale,
                                                  NumberNotation::Scientific}));
}

TEST(NumberNotationSetting, EveryNotationWritesTheMarksOfTheLanguage) {
    Testing::NumberNotationGuard guard;
    struct CultureGuard {
        // Runs when the test's scope ends and returns to the default marks; otherwise later tests
        // that expect "1,000" would meet the marks set here.
        ~CultureGuard() { Game::SetNumberCulture({}); }
    } culture;
    // First the mark between groups of digits, then the decimal mark, here a no-break space and a
    // comma.
    Game::SetNumberCulture({"\u00a0", ","});
    EXPECT_EQ(ScientificNotation(1.2345, 4).ToString(NumberNotation::Game), "12\u00a0345");
    EXPECT_EQ(ScientificNotation(9.99999, 5).ToString(NumberNotation::Game), "1\u00a0000K");
    // The comma is the decimal mark here: the same text under the default marks would read as over
    // a thousand K.
    EXPECT_EQ(ScientificNotation(1.234567, 6).ToString(NumberNotation::Game), "1,235K");
    EXPECT_EQ(ScientificNotation(1.234567, 6).ToString(NumberNotation::ShortScale), "1,23M");
    EXPECT_EQ(ScientificNotation(2.5, 9).ToString(NumberNotation::ShortScale), "2,50B");
    EXPECT_EQ(ScientificNotation(1.234567, 6).ToString(NumberNotation::Scientific), "1,235e6");
    // 999.6 rounds up to a fourth digit, and that late carry must get the group mark too.
    EXPECT_EQ(ScientificNotation(9.996, 2).ToString(NumberNotation::ShortScale), "1\u00a0000");
}

TEST(NumberNotationSetting, OnlyTheThreeStoredNumbersNameANotation) {
    EXPECT_EQ(NumberNotationFromInt(0), NumberNotation::Game);
    EXPECT_EQ(NumberNotationFromInt(1), NumberNotation::Scientific);
    EXPECT_EQ(NumberNotationFromInt(2), NumberNotation::ShortScale);
    // Unknown numbers give an empty optional and not a default, so the caller decides what a bad
    // stored value means.
    EXPECT_EQ(NumberNotationFromInt(3), std::nullopt);
    EXPECT_EQ(NumberNotationFromInt(-1), std::nullopt);
}

}  // namespace
}  // namespace Game
