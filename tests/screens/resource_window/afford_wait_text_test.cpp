/*
 * Checks the text that tells how long the income needs to cover a missing sum. A fixed income
 * replaces the real calculator, so each expected wait follows from simple division. One test
 * covers units and rounding, the other the cases that give an empty text.
 */
#include "screens/resource_window/afford_wait_text.h"

#include <gtest/gtest.h>

#include "economy/profit_calculator.h"

using namespace Game::UI;

namespace {

using Game::UI::AffordWaitText;
using Game::ScientificNotation;

// A fixed income in coins per minute.
class FixedIncome final : public Game::IProfitCalculator<ScientificNotation> {
public:
    explicit FixedIncome(double perMinute) : _perMinute(perMinute) {}
    ScientificNotation Calculate(double multiplier) const override { return ScientificNotation(_perMinute * multiplier); }

private:
    double _perMinute;
};

TEST(AffordWaitText, SaysTheWaitInTheLargestUnitsRoundedUp) {
    const FixedIncome income(60.0);  // one coin a second
    struct Case {
        double missing;
        const char* text;
    };
    // At one coin a second the missing sum equals the wait in seconds. Rounding up carries into
    // larger units: 61 s becomes 2 min, and 3599 s becomes 60 min, written as 1 h 0 min.
    for (const Case& c : {Case{10, "in 10 s"}, Case{0.2, "in 1 s"}, Case{59, "in 59 s"}, Case{60, "in 1 min"},
                          Case{61, "in 2 min"}, Case{3599, "in 1 h 0 min"}, Case{3600, "in 1 h 0 min"},
                          Case{2 * 3600 + 5 * 60 + 30, "in 2 h 6 min"}, Case{3 * 86400 + 4 * 3600, "in 3 d 4 h"},
                          Case{23 * 3600 + 59 * 60 + 30, "in 1 d 0 h"}})
        EXPECT_EQ(AffordWaitText(ScientificNotation(100.0 + c.missing), ScientificNotation(100.0), &income), c.text)
            << c.missing;
}

TEST(AffordWaitText, IsEmptyWhenAffordableOrThereIsNothingToWaitFor) {
    const FixedIncome income(60.0);
    const FixedIncome none(0.0);
    EXPECT_EQ(AffordWaitText(ScientificNotation(10.0), ScientificNotation(10.0), &income), "");
    EXPECT_EQ(AffordWaitText(ScientificNotation(10.0), ScientificNotation(5.0), &none), "");
    EXPECT_EQ(AffordWaitText(ScientificNotation(10.0), ScientificNotation(5.0), nullptr), "");
    // 1e12 seconds is more than eleven million days.
    EXPECT_EQ(AffordWaitText(ScientificNotation(1e12), ScientificNotation(0.0), &income), "") << "past 99 days";
}

}  // namespace
