#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/scientific_notation.h"

namespace Game {
namespace {

struct ToDoubleCase {
    ScientificNotation value;
    double expected;
};

class ScientificNotationToDoubleTest : public ::testing::TestWithParam<ToDoubleCase> {};

// Inside the double range the value is the mantissa times the power of ten, to the last bit;
// outside it stays a number: the largest double above, zero below.
TEST_P(ScientificNotationToDoubleTest, GivesTheValueAndStaysANumber) {
    const ToDoubleCase c = GetParam();
    EXPECT_EQ(c.value.ToDouble(), c.expected);
}

constexpr double kLargest = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, ScientificNotationToDoubleTest,
    ::testing::Values(ToDoubleCase{ScientificNotation(), 0.0}, ToDoubleCase{ScientificNotation(0.0, 40), 0.0},
                      ToDoubleCase{ScientificNotation(1.5, 3), 1500.0},
                      ToDoubleCase{ScientificNotation(-2.5, 2), -250.0},
                      ToDoubleCase{ScientificNotation(7.25, -2), 7.25 * std::pow(10.0, -2)},
                      ToDoubleCase{ScientificNotation(3.7, 123), 3.7 * std::pow(10.0, 123)},
                      ToDoubleCase{ScientificNotation(1.7, 308), 1.7e308},
                      ToDoubleCase{ScientificNotation(1.8, 308), kLargest},
                      ToDoubleCase{ScientificNotation(4.0, 5000), kLargest},
                      ToDoubleCase{ScientificNotation(-4.0, 5000), -kLargest},
                      ToDoubleCase{ScientificNotation(4.0, -5000), 0.0}));

// Back to the double it came from, within the few last bits the normalisation may round.
TEST(ScientificNotationToDoubleTest, ReadsBackWhatADoubleMade) {
    for (const double value : {1.0, 12.0, 999999.0, 123456789.125, 6.02214076e23, 1e-7})
        EXPECT_NEAR(ScientificNotation(value).ToDouble(), value, value * 1e-14) << value;
}

}  // namespace
}  // namespace Game
