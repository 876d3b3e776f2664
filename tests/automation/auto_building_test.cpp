/*
 * Checks the price, level and target of a single automation entry, then the collection that holds
 * one entry per resource together with the on/off switch. An entry is built from a resource and a
 * saved record; Upgrade raises its level, and the target can be moved between zero and that level.
 * The collection matches saved records to the known resources when it loads and gives back cleaned
 * records when it saves. Events are recorded in the tests so that their order and number are
 * checked along with the final values.
 */
#include "automation/auto_building.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "automation/auto_building_collection.h"
#include "production/craft_resource_collection.h"
#include "research/test_catalogue.h"

namespace Game {
namespace {

using Testing::RoundedDouble;

// Two resources with base prices 10 and 2.5 are enough: single entries are built on the first, and
// the collection tests need both.
class AutoBuildingTest : public ::testing::Test {
protected:
    CraftResourceCollection resources{CraftResourceCollectionSavedData{},
                                      Testing::MakeCatalogue({{1, 10, 10.0}, {2, 10, 2.5}})};
    CraftResource& first = *resources.GetItem(1);
};

TEST_F(AutoBuildingTest, PriceIsThirtyTimesTheFactoryBasePriceGrowingBySinglePrecisionTwelveTenths) {
    const double c = 1.2000000476837158;
    // The base price 10 gives 300 at level 0 and about 432 at level 2. At level 10 the gap between
    // the two growth factors is about 7e-4, wide enough for the 1e-4 tolerance to tell them apart.
    for (int level : {0, 1, 2, 10}) {
        AutoBuilding autoBuilding(first, Data::AutoBuildingSavedData{1, level, 0});
        EXPECT_NEAR(RoundedDouble(autoBuilding.UpgradePrice()), 300.0 * std::pow(c, level), 1e-4) << level;
    }
    // Reaching level 2 by buying must cost the same as loading level 2, so the price may not
    // depend on how the level was reached.
    AutoBuilding bought(first, Data::AutoBuildingSavedData{});
    bought.Upgrade();
    bought.Upgrade();
    EXPECT_NEAR(RoundedDouble(bought.UpgradePrice()), 300.0 * c * c, 1e-6);
    // At level 2 a factor of exactly 1.2 gives 432, while the single precision one gives about
    // 3.4e-5 more.
    EXPECT_NE(RoundedDouble(bought.UpgradePrice()), RoundedDouble(ScientificNotation(300.0 * 1.2 * 1.2)));
}

TEST_F(AutoBuildingTest, BuyingALevelRaisesATargetAtTheOldMaximumOnly) {
    struct Case {
        int level;
        int target;
        int expectedTarget;
        std::vector<std::string> events;
    };
    // A target equal to the level follows the purchase, from 3 and 3 to 4 and 4. A target the
    // player lowered to 1 stays there and raises no event. When both change, the target is
    // announced before the level, and listeners rely on that order.
    for (const Case& c : {Case{0, 0, 1, {"target 1", "level 1"}}, Case{3, 3, 4, {"target 4", "level 4"}},
                          Case{3, 1, 1, {"level 4"}}}) {
        AutoBuilding autoBuilding(first, Data::AutoBuildingSavedData{1, c.level, c.target});
        std::vector<std::string> events;
        // Reading the target inside the callback shows that the new value is already in place when
        // the event fires.
        auto t = autoBuilding.TargetLevelChanged.Subscribe(
            [&](AutoBuilding& a) { events.push_back("target " + std::to_string(a.TargetLevel())); });
        auto l = autoBuilding.LevelChanged.Subscribe([&](int level) { events.push_back("level " + std::to_string(level)); });
        autoBuilding.Upgrade();
        EXPECT_EQ(autoBuilding.Level(), c.level + 1);
        EXPECT_EQ(autoBuilding.TargetLevel(), c.expectedTarget);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(AutoBuildingTest, TargetMovesOnlyWithinZeroToLevel) {
    AutoBuilding autoBuilding(first, Data::AutoBuildingSavedData{1, 2, 2});
    int events = 0;
    auto sub = autoBuilding.TargetLevelChanged.Subscribe([&](AutoBuilding&) { ++events; });
    autoBuilding.AddTargetLevel();
    // The target already equals the level, so adding changes nothing and stays silent.
    EXPECT_EQ(events, 0);
    autoBuilding.SubTargetLevel();
    autoBuilding.SubTargetLevel();
    autoBuilding.SubTargetLevel();
    EXPECT_EQ(autoBuilding.TargetLevel(), 0);
    // Three subtractions take 2 to 1, to 0 and then nowhere; the last one raises no event.
    EXPECT_EQ(events, 2);
    autoBuilding.AddTargetLevel();
    EXPECT_EQ(autoBuilding.TargetLevel(), 1);
    EXPECT_EQ(events, 3);
}

TEST_F(AutoBuildingTest, CorruptRecordsAreBroughtIntoRange) {
    struct Case {
        Data::AutoBuildingSavedData saved;
        Data::AutoBuildingSavedData expected;
    };
    // The level is brought up to zero first and the target is then limited by the corrected level,
    // so -2 and 5 become 0 and 0. In the last case the id comes from the resource, not from the
    // record's 8.
    for (const Case& c : {Case{{1, -2, 5}, {1, 0, 0}}, Case{{1, 3, 9}, {1, 3, 3}}, Case{{1, 3, -1}, {1, 3, 0}},
                          Case{{8, 4, 2}, {1, 4, 2}}}) {
        EXPECT_EQ(AutoBuilding(first, c.saved).GetData(), c.expected);
    }
}

TEST_F(AutoBuildingTest, CollectionSwitchStartsOnForAGameThatNeverSavedAutomationAndKeepsASavedOne) {
    using List = std::vector<Data::AutoBuildingSavedData>;
    struct Case {
        Data::AutoBuildingCollectionSavedData saved;
        bool expected;
    };
    // A missing list and an empty one mean different things. Without a list the saved false is
    // overruled and the switch starts on; with a list, even an empty one, the saved flag is kept.
    for (const Case& c : {Case{{false, std::nullopt}, true}, Case{{false, List{}}, false}, Case{{true, List{}}, true},
                          Case{{false, List{{1, 1, 1}}}, false}, Case{{true, List{{2, 0, 0}}}, true}}) {
        AutoBuildingCollection collection(c.saved, resources);
        EXPECT_EQ(collection.AutoBuildingActivity().IsActive(), c.expected)
            << c.saved.IsActive << (c.saved.AutoBuildingCollection ? " saved list" : " no list");
    }
}

TEST_F(AutoBuildingTest, CollectionLoadsEachResourceOnceAndSavesInIdOrder) {
    // The first record for 2 wins over the later 9 and 9, the record for the unknown id 7 is
    // dropped, and resource 1 gets an entry of zeros.
    Data::AutoBuildingCollectionSavedData saved{false, {{{2, 5, 4}, {7, 1, 1}, {2, 9, 9}}}};
    AutoBuildingCollection collection(saved, resources);
    EXPECT_EQ(collection.GetItem(7), nullptr);
    const Data::AutoBuildingCollectionSavedData expected{false, {{{1, 0, 0}, {2, 5, 4}}}};
    EXPECT_EQ(collection.GetData(), expected);

    std::vector<bool> flags;
    auto sub = collection.AutoBuildingActivity().ActivityChanged.Subscribe([&](bool f) { flags.push_back(f); });
    // The switch is off already, yet the call is still announced: setting it raises an event even
    // when the value stays the same.
    collection.AutoBuildingActivity().SetActive(false);
    collection.AutoBuildingActivity().SetActive(true);
    EXPECT_EQ(flags, (std::vector<bool>{false, true}));
    EXPECT_TRUE(collection.GetData().IsActive);
}

}  // namespace
}  // namespace Game
