/*
 * Checks the plain booster: its defaults, and that both setters store the value and raise their
 * event with it.
 */
#include "boosters/booster.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game {
namespace {

TEST(BoosterTest, StartsAtOneAndInactive) {
    Booster booster;
    EXPECT_EQ(booster.Value(), 1.0);
    EXPECT_FALSE(booster.IsActive());
    Booster prestige(2.5, true);
    EXPECT_EQ(prestige.Value(), 2.5);
    EXPECT_TRUE(prestige.IsActive());
}

TEST(BoosterTest, EveryAssignmentNotifiesEvenWithoutAChange) {
    Booster booster(2.0, true);
    std::vector<double> values;
    std::vector<bool> flags;
    auto v = booster.ValueChanged.Subscribe([&](double x) { values.push_back(x); });
    auto a = booster.ActiveChanged.Subscribe([&](bool x) { flags.push_back(x); });
    booster.SetValue(2.0);
    booster.SetValue(3.0);
    // The booster is already active, yet the event fires; listeners cannot take a notification as
    // proof of a change.
    booster.SetActive(true);
    booster.SetActive(false);
    EXPECT_EQ(values, (std::vector<double>{2.0, 3.0}));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_FALSE(booster.IsActive());
    EXPECT_EQ(booster.Value(), 3.0);
}

}  // namespace
}  // namespace Game
