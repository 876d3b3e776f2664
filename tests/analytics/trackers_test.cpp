/*
 * Checks the trackers that listen to the game's models and turn their changes into analytics
 * events. Each test changes a model and compares the names that arrived at the fake sink, in
 * order. A tracker listens for as long as it lives; AnalyticsInitializer holds the whole set and
 * can start, stop and restart it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/analytics_initializer.h"
#include "analytics/fake_analytics_sdk.h"
#include "core/state_tutorial.h"
#include "production/catalogue_builder.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "rewards/daily_bonus_collection.h"
#include "support/fake_services.h"

namespace Game {
namespace {

using Names = std::vector<std::string>;

// Factories 3 and 7 of a small catalogue, both at level 0, and the other watched models.
class TrackersTest : public ::testing::Test {
protected:
    // The factories are built from the resources and the random source, so both must stay declared
    // before them.
    TrackersTest()
        : resources(CraftResourceCollectionSavedData{}, {Testing::Resource(3), Testing::Resource(7)}),
          factories(Data::FactoryResourceCollectionSavedData{}, resources, fakes.random) {}

    Testing::FakeServices fakes;
    Testing::FakeAnalyticsSdk sdk;
    CraftResourceCollection resources;
    FactoryResourceCollection factories;
    DailyBonusCollection dailyBonus{Data::DailyBonusSavedData{}, fakes.clock};
    StateTutorial tutorial{Data::TutorialSavedData{true, 0}};
};

TEST_F(TrackersTest, AFactorysFirstUpgradeIsReportedOnceAndBeforeTheUpgrade) {
    std::vector<int> firstUpgraded;
    Analytics::FactoryAnalytics tracker(firstUpgraded, factories);

    factories.GetItem(7)->Upgrade(1);
    // One call gives one event, whatever its argument, and the first-upgrade event is not
    // repeated.
    factories.GetItem(7)->Upgrade(5);
    factories.GetItem(3)->Upgrade(1);

    EXPECT_EQ(sdk.Names(), (Names{"Factory_First_Upgrade_7", "Factory_Upgrade_7", "Factory_Upgrade_7",
                                  "Factory_First_Upgrade_3", "Factory_Upgrade_3"}));
    for (const auto& e : sdk.Events) {
        EXPECT_EQ(e.parameterName, e.eventName);
        EXPECT_EQ(e.value, 0.0);
    }
    // The tracker writes into the caller's list, in order of first upgrade. The list must
    // therefore outlive the tracker, and it is what remembers the reported factories between
    // sessions.
    EXPECT_EQ(firstUpgraded, (std::vector<int>{7, 3}));
}

TEST_F(TrackersTest, AFactoryAlreadyReportedInTheSavedGameIsNotReportedAsFirstAgain) {
    // Factory 7 is already listed, so its first upgrade here yields only the ordinary event.
    std::vector<int> firstUpgraded{7};
    {
        Analytics::FactoryAnalytics tracker(firstUpgraded, factories);
        factories.GetItem(7)->Upgrade(1);
    }
    factories.GetItem(3)->Upgrade(1);  // the released tracker no longer listens

    EXPECT_EQ(sdk.Names(), (Names{"Factory_Upgrade_7"}));
    EXPECT_EQ(firstUpgraded, (std::vector<int>{7}));
}

TEST_F(TrackersTest, ClaimedDaysAndTutorialStepsAreReportedButNotTheCalendarReset) {
    Analytics::DailyBonusAnalytics bonusTracker(dailyBonus);
    Analytics::TutorialAnalytics tutorialTracker(tutorial);

    // The two claims are numbered 1 and 2 by the day received; the reset that follows adds no
    // event.
    dailyBonus.OnBonusReceived();
    dailyBonus.OnBonusReceived();
    dailyBonus.ResetDays();
    tutorial.Upgrade(2);
    // Going to 1 after 2 is no progress, so no event is expected for it.
    tutorial.Upgrade(1);

    EXPECT_EQ(sdk.Names(), (Names{"Daily_Bonus_1", "Daily_Bonus_2", "Tutorial_Ended_2"}));
}

TEST_F(TrackersTest, TheInitializerKeepsOneSetOfTrackersUntilItStopsOrGoes) {
    std::vector<int> firstUpgraded;
    auto initializer = std::make_unique<Analytics::AnalyticsInitializer>();
    initializer->Init(firstUpgraded, factories, dailyBonus, tutorial);
    // A second Init must not add a second set of listeners, or each event below would appear
    // twice.
    initializer->Init(firstUpgraded, factories, dailyBonus, tutorial);

    factories.GetItem(3)->Upgrade(1);
    dailyBonus.OnBonusReceived();
    tutorial.Upgrade(1);
    EXPECT_EQ(sdk.Names(),
              (Names{"Factory_First_Upgrade_3", "Factory_Upgrade_3", "Daily_Bonus_1", "Tutorial_Ended_1"}));

    initializer->Stop();
    factories.GetItem(3)->Upgrade(1);
    tutorial.Upgrade(2);
    // The four events from before Stop are still all there are, although two models changed after
    // it.
    EXPECT_EQ(sdk.Events.size(), 4u);

    initializer->Init(firstUpgraded, factories, dailyBonus, tutorial);
    // Listening was started again just before, so this shows that destruction alone ends it,
    // without a call to Stop.
    initializer.reset();
    dailyBonus.OnBonusReceived();
    EXPECT_EQ(sdk.Events.size(), 4u) << "a destroyed initializer reports nothing";
}

}  // namespace
}  // namespace Game
