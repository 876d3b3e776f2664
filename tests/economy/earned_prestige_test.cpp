/*
 * Checks how much prestige a run earns from its open factories, given the multiplier it started
 * with. Each test builds a small production state, constructs the earned prestige on top of it and
 * then upgrades factories, so both the factories open at construction and the later openings are
 * covered. The amounts depend on a limit factory derived from the multiplier, which the last test
 * checks by itself.
 */
#include "economy/earned_prestige.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "production/catalogue_builder.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "support/scripted_random.h"

namespace Game {
namespace {

// Eight factories without ingredients, the first `open` of them at level 1.
struct Factories {
    explicit Factories(int open)
        : resources(CraftResourceCollectionSavedData{}, Catalogue()),
          factories(Levels(open), resources, random) {}

    // The resources need ids 1 to 8, since the tests open factories by those ids.
    static std::vector<Data::CraftResourceConfig> Catalogue() {
        std::vector<Data::CraftResourceConfig> configs;
        for (int id = 1; id <= 8; ++id) configs.push_back(Testing::Resource(id));
        return configs;
    }
    static Data::FactoryResourceCollectionSavedData Levels(int open) {
        Data::FactoryResourceCollectionSavedData data;
        for (int id = 1; id <= open; ++id) data.FactoryCollection.push_back({id, 1});
        return data;
    }
    // Upgrading a closed factory by one level is what opens it; on an open one it just raises the
    // level.
    void Open(int id) { factories.GetItem(id)->Upgrade(1); }

    // The random source and the resources come before the factories because the factories are
    // constructed from both.
    Testing::ScriptedRandom random;
    CraftResourceCollection resources;
    FactoryResourceCollection factories;
};

TEST(EarnedPrestigeTest, EachOpenedFactoryEarnsTheFullGainUntilTheMultiplierOutgrowsIt) {
    struct Case {
        double prestige;
        int openAtStart;
        int openedInRun;
        double expected;
    };
    // With P = 10 the first five openings earn 0.002 (1.4^6 ≈ 7.5 < 10) and the sixth 0.1.
    for (const Case& c : {Case{1, 0, 5, 0.5}, Case{1, 3, 2, 0.5}, Case{10, 0, 5, 5 * 0.002},
                          Case{10, 2, 4, 5 * 0.002 + 0.1}, Case{1, 8, 0, 0.8}}) {
        SCOPED_TRACE(testing::Message()
                     << "P " << c.prestige << ", open " << c.openAtStart << " + " << c.openedInRun);
        Factories f(c.openAtStart);
        EarnedPrestige earned(c.prestige, f.factories);
        for (int id = c.openAtStart + 1; id <= c.openAtStart + c.openedInRun; ++id) f.Open(id);
        EXPECT_NEAR(earned.Value(), c.expected, 1e-12);
    }
}

TEST(EarnedPrestigeTest, AFactoryCountsOnceAndTheChangeIsAnnounced) {
    Factories f(0);
    EarnedPrestige earned(1, f.factories);
    std::vector<double> seen;
    auto sub = earned.ValueChanged.Subscribe([&](double value) { seen.push_back(value); });
    f.Open(4);
    f.Open(4);
    // An upgrade by zero levels announces nothing, whether the factory is open, as here, or
    // closed, as below.
    f.factories.GetItem(4)->Upgrade(0);
    f.factories.GetItem(5)->Upgrade(0);  // still closed
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_DOUBLE_EQ(seen[0], 0.1);
    EXPECT_DOUBLE_EQ(earned.Value(), 0.1);
}

TEST(EarnedPrestigeTest, TheLimitIsTheFirstFactoryWhosePowerOfOnePointFourExceedsTheMultiplier) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double prestige;
        int expected;
    };
    // The expected id is the smallest from 1 up with 1.4^(id + 1) above the multiplier: 1.4^2 =
    // 1.96 exceeds 1.9 but not 2, and 1.4^7 ≈ 10.54 exceeds 10 but not 10.6. For 1e300 and
    // infinity the result is 0.
    for (const Case& c : {Case{1, 1}, Case{1.9, 1}, Case{2, 2}, Case{10, 6}, Case{10.6, 7}, Case{1e140, 958},
                          Case{1e300, 0}, Case{inf, 0}}) {
        SCOPED_TRACE(c.prestige);
        Factories f(0);
        EXPECT_EQ(EarnedPrestige(c.prestige, f.factories).GetLimitedFactory(), c.expected);
    }
}

}  // namespace
}  // namespace Game
