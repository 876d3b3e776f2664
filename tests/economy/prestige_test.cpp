/*
 * Checks that a loaded prestige multiplier is corrected where needed, and that the value read and
 * the data saved back agree.
 */
#include "economy/prestige.h"

#include <gtest/gtest.h>

#include <limits>

namespace Game {
namespace {

TEST(PrestigeTest, LoadsTheSavedMultiplierNeverBelowOneAndAlwaysActive) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double saved;
        double expected;
    };
    // Values below 1, NaN and infinity all load as 1, while 2.75 passes unchanged.
    for (const Case& c : {Case{1.0, 1.0}, Case{2.75, 2.75}, Case{0.5, 1.0}, Case{0.0, 1.0}, Case{-3.0, 1.0},
                          Case{std::numeric_limits<double>::quiet_NaN(), 1.0}, Case{inf, 1.0}}) {
        SCOPED_TRACE(c.saved);
        Prestige prestige(Data::PrestigeSavedData{c.saved});
        EXPECT_EQ(prestige.Value(), c.expected);
        EXPECT_TRUE(prestige.IsActive());
        EXPECT_EQ(prestige.GetData().Value, c.expected);
    }
}

}  // namespace
}  // namespace Game
