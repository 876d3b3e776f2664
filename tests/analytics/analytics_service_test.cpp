/*
 * Checks the static Track call that game code uses to report events, and the exact names of those
 * events. Track forwards to whichever sink is installed at that moment; constructing a
 * FakeAnalyticsSdk installs it, and destroying it hands the role back to the one before.
 */
#include "analytics/analytics_service.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "analytics/analytics_events.h"
#include "analytics/fake_analytics_sdk.h"

namespace Game {
namespace {

using Analytics::AnalyticsData;
using Analytics::AnalyticsService;
using Event = Testing::FakeAnalyticsSdk::LoggedEvent;

TEST(AnalyticsServiceTest, TheParameterIsNamedLikeTheEventUnlessTheDataNamesIt) {
    Testing::FakeAnalyticsSdk sdk;
    // Without data the value is 0 and the event name doubles as the parameter name.
    AnalyticsService::Track("Rate_Game");
    AnalyticsService::Track("Ads", AnalyticsData(2.5));
    AnalyticsService::Track("Ads", AnalyticsData(1.0, "placement"));
    EXPECT_EQ(sdk.Events,
              (std::vector<Event>{
                  {"Rate_Game", "Rate_Game", 0.0}, {"Ads", "Ads", 2.5}, {"Ads", "placement", 1.0}}));
}

TEST(AnalyticsServiceTest, EventsGoToTheInnermostSinkAndAreDroppedWithoutOne) {
    // A sink left installed by another test would make the next call prove nothing, hence the
    // fatal check.
    ASSERT_EQ(AnalyticsService::Sdk(), nullptr);
    AnalyticsService::Track("Rate_Game");  // no sink: dropped without harm
    Testing::FakeAnalyticsSdk outer;
    {
        Testing::FakeAnalyticsSdk inner;
        AnalyticsService::Track("Win_Open_Rate_Game");
        EXPECT_EQ(inner.Events.size(), 1u);
    }
    // The inner sink is gone, so this event reaches the outer one, whose list must hold neither
    // the dropped event nor the inner one.
    AnalyticsService::Track("Rate_Game");
    EXPECT_EQ(outer.Names(), (std::vector<std::string>{"Rate_Game"}));
}

TEST(AnalyticsEventsTest, TheGamesEventNamesWithTheirNumberOrProductInDecimal) {
    using namespace Analytics::Events;
    // The first element is a std::string, so the comparison below is by characters and not by
    // pointer, for the constants as well as for the built names.
    const std::pair<std::string, const char*> cases[] = {
        {FactoryFirstUpgrade(7), "Factory_First_Upgrade_7"},
        {FactoryUpgrade(12), "Factory_Upgrade_12"},
        {DailyBonus(3), "Daily_Bonus_3"},
        {TutorialEnded(5), "Tutorial_Ended_5"},
        {PurchaseInGame("coins_pack_1"), "Purchase_InGame_coins_pack_1"},
        {PurchaseReal("gems_100"), "Purchase_Real_gems_100"},
        {AdsDailyBonus, "Ads_Daily_Bonus"},
        {WinOpenFreeDailyChest, "Win_Open_Free_Daily_Chest"},
        {WinOpenOfflineEarnings, "Win_Open_Offline_Earnings"},
        {PurchaseInGameOfflineEarnings, "Purchase_InGame_Offline_Earnings"},
        {PurchaseInGamePrestige, "Purchase_InGame_Prestige"},
        {WinOpenRateGame, "Win_Open_Rate_Game"},
        {RateGame, "Rate_Game"},
        {Ads, "Ads"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);
}

}  // namespace
}  // namespace Game
