/*
 * Plays the rewards a returning player meets by tapping named buttons in a running game scene,
 * then compares the windows with the game's own models. Tests that need a return call
 * ComeBackAfter first, because it loads the scene, writes the save and starts the game again with
 * the clock moved on. DismissStartUpOffers follows where the HUD must be free of offers. The last
 * test uses no scene: it hands faulty JSON to the content loader and reads the error.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/game_info.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "scenes/reward_windows_builder.h"
#include "scenes/scene_content_error.h"
#include "scenes/screens_world.h"
#include "screens/rewards/calendar_daily_bonus.h"
#include "screens/rewards/daily_bonus_item.h"
#include "screens/rewards/offline_earnings_window.h"
#include "support/memory_assets.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Testing::ScreensWorld;

class RewardWindowsTest : public ::testing::Test {
protected:
    // Throws instead of returning null, so an absent name ends the test with that name in the
    // message. A root narrows the search, which names shared by several windows, such as
    // CloseButton, need.
    engine::GameObject& Named(const std::string& name, engine::GameObject* root = nullptr) {
        engine::GameObject* object = world.Find(name, root);
        if (object == nullptr) throw std::logic_error("no object " + name);
        return *object;
    }
    // A closed window must still exist in the scene, hidden: an absent one makes Named throw
    // rather than count as closed.
    bool IsOpen(const std::string& window) { return Named(window).ActiveInHierarchy(); }
    // Asks the world for its scene on each call, so the answer follows the reload in
    // ComeBackAfter.
    GameInfo& Info() { return world.Scene().Info(); }
    // A game past its tutorial, saved, and started again `away` later.
    void ComeBackAfter(std::chrono::seconds away) {
        world.Load();
        // Has to precede the save: the restarted game continues from the file, and a game still in
        // its tutorial gets no offers.
        Info().StateTutorial().OnPassed();
        Info().SaveData();
        // Moved between the save and the new start, so the whole gap counts as time away.
        world.fake.clock.Advance(away);
        world.app->LoadScene(GameScene::SceneNumber);
        world.app->ApplyPending();
        world.Settle();
    }

    // Declines or takes whatever the start-up queue shows, until nothing is open.
    void DismissStartUpOffers() {
        // Closing one window can open another that this round has already checked. If the offline
        // window is taken at the end of round one, the chest that follows it is closed in round
        // two.
        for (int round = 0; round < 4; ++round) {
            for (const char* window : {"SmallOfferWindow", "BigOfferWindow", "FreeDailyChestWindow"})
                if (IsOpen(window)) world.Tap(Named("CloseButton", &Named(window)));
            // This tap pays coins, so a test comparing coins must read its starting amount after
            // this helper.
            if (IsOpen("OfflineEarningsWindow")) world.Tap(Named("OfflineTakeButton"));
        }
    }

    ScreensWorld world;
};

TEST_F(RewardWindowsTest, TheStartUpQueueOffersTheTimeAwayThenTheChest) {
    ComeBackAfter(2h);
    // More than a minute after the start: no daily offer pops up.
    EXPECT_FALSE(IsOpen("SmallOfferWindow"));
    EXPECT_FALSE(IsOpen("BigOfferWindow"));
    ASSERT_TRUE(IsOpen("OfflineEarningsWindow"));
    EXPECT_EQ(Named("CurrentTime").GetComponent<engine::Text>()->GetText(), "2h");
    const auto* offer = world.Scene().OfflineEarningsOnScreen()->Offer();
    ASSERT_NE(offer, nullptr);
    // Worked out before the tap, while the offer is still on screen and the wallet is unpaid.
    const ScientificNotation coins = Info().Currency().Coins().Value() + offer->Coins;

    world.Tap(Named("OfflineTakeButton"));
    EXPECT_FALSE(IsOpen("OfflineEarningsWindow"));
    EXPECT_EQ(Info().Currency().Coins().Value().ToString(), coins.ToString());
    // The chest of the first session of the day follows.
    EXPECT_TRUE(IsOpen("FreeDailyChestWindow"));
}

TEST_F(RewardWindowsTest, TheDailyBonusIsClaimedThroughItsWindow) {
    ComeBackAfter(30min);
    DismissStartUpOffers();
    // Read after the offers are gone; otherwise the offline coins could pass for the bonus.
    const ScientificNotation coins = Info().Currency().Coins().Value();
    world.Tap(Named("DailyBonusButton"));
    ASSERT_TRUE(IsOpen("DailyBonusWindow"));
    world.Tap(Named("ClaimButton"));
    EXPECT_EQ(Info().DailyBonus().DaysReceived(), 1);
    EXPECT_GT(Info().Currency().Coins().Value(), coins);  // day 1 pays ten minutes of coin income
    EXPECT_TRUE(IsOpen("ReceivedDailyBonusWindow"));
    world.Tap(Named("DailyBonusContinueButton"));
    EXPECT_FALSE(IsOpen("ReceivedDailyBonusWindow"));
    // Checks the panel's own flag, since a hidden parent alone would make a hierarchy check pass.
    EXPECT_FALSE(Named("RewardPanel").ActiveSelf());
}

TEST_F(RewardWindowsTest, TheGemTriplingLooksUnaffordableUntilTheGemsPayForIt) {
    ComeBackAfter(2h);
    ASSERT_TRUE(IsOpen("OfflineEarningsWindow"));
    auto& gems = Info().Currency().Gems();
    // Must match OfflineEarningsTriplePrice in that file, or the steps below miss the threshold.
    // The balance is brought to 19 from either side: 50 gems spend 31, 5 gems gain 14, and 19 gain
    // 0.
    const int price = 20;  // content/Scenes/RewardWindows.json
    // One gem short, changed while the window is shown.
    if (gems.Value() > price - 1) ASSERT_TRUE(gems.TrySpend(gems.Value() - (price - 1)));
    else gems.Add(price - 1 - gems.Value());
    engine::GameObject& triple = Named("OfflineTripleButton");
    EXPECT_FALSE(triple.GetComponent<engine::Button>()->Interactable());
    EXPECT_TRUE(Named("Off", &triple).ActiveSelf()) << "the grey face shows";
    // A tap on the disabled button must neither spend the 19 gems nor close the window.
    world.Tap(triple);
    EXPECT_TRUE(IsOpen("OfflineEarningsWindow"));
    EXPECT_EQ(gems.Value(), price - 1);

    // Reaches exactly 20, so a balance equal to the price is enough, and the open window must
    // notice the change without being reopened.
    gems.Add(1);
    EXPECT_TRUE(triple.GetComponent<engine::Button>()->Interactable());
    EXPECT_FALSE(Named("Off", &triple).ActiveSelf());
    world.Tap(triple);
    EXPECT_EQ(gems.Value(), 0);
    EXPECT_FALSE(IsOpen("OfflineEarningsWindow"));
}

// The calendar's cells show which days are taken: on a new game none is, day 1 is the one on
// offer, and every cell after it waits; a claim moves the offer to the next day.
TEST_F(RewardWindowsTest, TheCalendarMarksOnlyTheDaysTaken) {
    ComeBackAfter(30min);
    DismissStartUpOffers();
    world.Tap(Named("DailyBonusButton"));
    ASSERT_TRUE(IsOpen("DailyBonusWindow"));
    auto* calendar = Named("DailyBonusWindow").GetComponentInChildren<UI::CalendarDailyBonus>();
    ASSERT_NE(calendar, nullptr);
    // One claim needs three cells to show all the frames: day 1 claimed, day 2 today, day 3
    // future.
    ASSERT_GT(calendar->CountDays(), 2);
    // Days count from 1. With one taken, day 1 is claimed, day 2 is today's and day 3 onwards is
    // future; with none taken, day 1 is today's.
    const auto expectMarks = [&](int taken) {
        for (UI::DailyBonusItem* item : calendar->Days()) {
            const int day = item->Day();
            // Searched from the cell itself, because each cell has its own Frame and Claimed
            // objects.
            const std::string frame = Named("Frame", &item->GameObject()).GetComponent<engine::Image>()->Sprite();
            EXPECT_EQ(Named("Claimed", &item->GameObject()).ActiveInHierarchy(), day <= taken) << "day " << day;
            EXPECT_EQ(frame, day <= taken       ? "calendar_cell_claimed"
                             : day == taken + 1 ? "calendar_cell_today"
                                                : "calendar_cell_future")
                << "day " << day << " with " << taken << " taken";
        }
    };
    expectMarks(0);
    world.Tap(Named("ClaimButton"));
    world.Tap(Named("DailyBonusContinueButton"));
    expectMarks(1);
}

TEST_F(RewardWindowsTest, TimeSuspendedIsOfferedFromTheSaveThePauseWrote) {
    ComeBackAfter(30s);
    // Half a minute is too short for offline earnings, but early enough for the daily offer.
    EXPECT_FALSE(IsOpen("OfflineEarningsWindow"));
    EXPECT_TRUE(IsOpen("SmallOfferWindow") || IsOpen("BigOfferWindow"));
    DismissStartUpOffers();
    world.Frames(600);  // ten seconds of play before the pause
    world.app->Pause(true);
    world.fake.clock.Set(world.fake.clock.Now() + 10min);
    world.app->Pause(false);
    world.Settle();
    ASSERT_TRUE(IsOpen("OfflineEarningsWindow"));
    const auto* offer = world.Scene().OfflineEarningsOnScreen()->Offer();
    ASSERT_NE(offer, nullptr);
    // Measured from the pause, not from the earlier save: adding the ten seconds of play would
    // give about 610 and miss the tolerance of 2.
    EXPECT_NEAR(offer->TotalSeconds, 600, 2);
    world.Tap(Named("OfflineTakeButton"));
    EXPECT_FALSE(IsOpen("OfflineEarningsWindow"));

    // A short pause offers nothing.
    world.app->Pause(true);
    // One second under a minute. With the ten minutes above, this places the cut-off between the
    // two.
    world.fake.clock.Set(world.fake.clock.Now() + 59s);
    world.app->Pause(false);
    world.Settle();
    EXPECT_FALSE(IsOpen("OfflineEarningsWindow"));
}

TEST_F(RewardWindowsTest, DuringTheTutorialNothingIsOffered) {
    world.Load();
    // Lets the start-up settle first, so the checks below don't pass merely because a window had
    // no time to open.
    world.Settle();
    EXPECT_FALSE(IsOpen("OfflineEarningsWindow"));
    EXPECT_FALSE(IsOpen("FreeDailyChestWindow"));
    EXPECT_FALSE(IsOpen("SmallOfferWindow"));
    EXPECT_FALSE(IsOpen("BigOfferWindow"));
}

// Each case breaks one field and keeps the others acceptable, so the error can be traced to the
// field it names.
TEST(RewardWindowsContentTest, BadValuesNameTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // With three ids, a RateGameFactoriesBuilt of 9 is refused, while the 1 in the last case gets
    // past that check.
    const std::vector<int> ids{1, 2, 3};
    for (
        const Case& c :
        {Case{
             R"({"OfflineEarningsTriplePrice": 0, "PrestigeFivefoldPrice": 5, "RateGameFactoriesBuilt": 2, "StoreUrl": "https://a.b"})",
             "OfflineEarningsTriplePrice"},
         Case{
             R"({"OfflineEarningsTriplePrice": 5, "PrestigeFivefoldPrice": 5, "RateGameFactoriesBuilt": 9, "StoreUrl": "https://a.b"})",
             "RateGameFactoriesBuilt"},
         Case{
             R"({"OfflineEarningsTriplePrice": 5, "PrestigeFivefoldPrice": 5, "RateGameFactoriesBuilt": 1, "StoreUrl": "file:///etc"})",
             "StoreUrl"}}) {
        SCOPED_TRACE(c.text);
        Testing::MemoryAssets assets;
        assets.Texts["Scenes/RewardWindows.json"] = c.text;
        try {
            Scenes::LoadRewardWindowsContent(assets, ids);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "expected a content error";
        } catch (const Scenes::SceneContentError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("Scenes/RewardWindows.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace Game
