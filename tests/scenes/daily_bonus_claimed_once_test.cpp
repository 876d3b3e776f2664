// The game scene with screens has two ways to claim the daily bonus: the window's claim button
// and the calendar the model-call autoplayer uses. They share one set-up and one wait, so a day
// is paid once, and the window offers the day after the one the calendar took.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "app/daily_bonus_calendar.h"
#include "app/game_info.h"
#include "app/game_initializer.h"
#include "core/state_tutorial.h"
#include "scenes/screens_world.h"
#include "screens/rewards/reward_daily_bonus.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Testing::ScreensWorld;

// The shipped content, counting the reads of each file.
class CountingAssets final : public Platform::IAssets {
public:
    explicit CountingAssets(const Platform::IAssets& shipped) : _shipped(&shipped) {}
    std::optional<std::string> LoadText(const std::string& path) const override {
        ++Reads[path];
        return _shipped->LoadText(path);
    }
    std::vector<std::string> List(const std::string& folder) const override { return _shipped->List(folder); }
    mutable std::map<std::string, int> Reads;

private:
    const Platform::IAssets* _shipped;
};

TEST(DailyBonusClaimedOnceTest, TheCalendarAndTheWindowShareTheDaysAndTheWait) {
    ScreensWorld world;
    CountingAssets assets(world.assets);
    world.services.assets = &assets;
    world.Load();
    ASSERT_EQ(assets.Reads.count("DailyBonus/Day01.json"), 1u);
    EXPECT_EQ(assets.Reads["DailyBonus/Day01.json"], 1) << "the days are read and set up once";

    // Past the tutorial (which locks the HUD), started again 21 minutes later; the start-up
    // offers are closed.
    world.Scene().Info().StateTutorial().OnPassed();
    world.Scene().Info().SaveData();
    world.Restart(21min);
    world.CloseOpenWindows();
    GameInfo& info = world.Scene().Info();
    DailyBonusCalendar& calendar = world.Scene().Initializer().DailyBonus();

    // The calendar claims day 1 while the window is closed.
    ASSERT_TRUE(calendar.CanClaim());
    EXPECT_FALSE(calendar.ReceiveReward().empty());
    EXPECT_EQ(info.DailyBonus().DaysReceived(), 1);

    // The window offers day 2 and waits; its claim button is not there, and the claim itself
    // pays nothing during the wait.
    world.Tap(*world.Find("DailyBonusButton"));
    engine::GameObject* window = world.Find("DailyBonusWindow");
    ASSERT_TRUE(window != nullptr && window->ActiveInHierarchy());
    auto* panel = window->GetComponentInChildren<UI::RewardDailyBonus>();
    ASSERT_NE(panel->Config(), nullptr);
    EXPECT_EQ(panel->Config()->Day, 2);
    EXPECT_FALSE(world.Find("RewardPanel", window)->ActiveSelf());
    const int gems = info.Currency().Gems().Value();
    panel->ReceiveReward();
    EXPECT_EQ(info.DailyBonus().DaysReceived(), 1);
    EXPECT_EQ(info.Currency().Gems().Value(), gems);

    // After the wait the window claims day 2, and the calendar has nothing left to claim.
    world.fake.clock.Advance(481min);
    world.Settle();
    world.Tap(*world.Find("ClaimButton", window));
    EXPECT_EQ(info.DailyBonus().DaysReceived(), 2);
    EXPECT_FALSE(calendar.CanClaim());
    EXPECT_TRUE(calendar.ReceiveReward().empty());
    EXPECT_EQ(info.DailyBonus().DaysReceived(), 2);
    ASSERT_NE(calendar.DayOnOffer(), nullptr);
    EXPECT_EQ(calendar.DayOnOffer()->Day, 3);
}

}  // namespace
}  // namespace Game
