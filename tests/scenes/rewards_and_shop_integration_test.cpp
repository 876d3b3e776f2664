// A new game's first rewards and purchases, only through the windows' buttons: the start-up
// offers one after another, the free chest opened with a sponsored break, the daily bonus
// claimed and doubled with another, a gems pack bought in the test store and a coins good
// bought with those gems. The wallet and the save file are checked after every step.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/game_info.h"
#include "core/data/scientific_notation_data.h"
#include "core/state_tutorial.h"
#include "engine/widgets/text.h"
#include "persistence/file_saved_game.h"
#include "scenes/screens_world.h"
#include "screens/rewards/free_daily_chest_window.h"
#include "screens/rewards/offline_earnings_window.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Testing::ScreensWorld;

class RewardsAndShopIntegrationTest : public ::testing::Test {
protected:
    engine::GameObject& Named(const std::string& name, engine::GameObject* root = nullptr) {
        engine::GameObject* object = world.Find(name, root);
        if (object == nullptr) throw std::logic_error("no object " + name);
        return *object;
    }
    bool IsOpen(const std::string& name) { return Named(name).ActiveInHierarchy(); }
    GameInfo& Info() { return world.Scene().Info(); }
    std::string Coins() { return Info().Currency().Coins().Value().ToString(); }
    int Gems() { return Info().Currency().Gems().Value(); }
    std::string TextOf(const std::string& name, engine::GameObject* root) {
        return Named(name, root).GetComponent<engine::Text>()->GetText();
    }

    // The record in the save file, read with the game's own store.
    Data::SavedData Saved() {
        FileSavedGame store(world.fake.files, world.fake.log, world.fake.clock, GameInfo::SavedGameFileName);
        return store.Load();
    }
    // The wallet as the save file holds it equals the wallet in play.
    void ExpectWalletSaved(const char* step) {
        SCOPED_TRACE(step);
        const Data::SavedData saved = Saved();
        EXPECT_EQ(saved.Currency.Gems, Gems());
        EXPECT_EQ(saved.Currency.Coins.ToScn().ToString(), Coins());
    }
    // Rewards that the game does not save by themselves reach the file with the next save,
    // which a pause writes.
    void PauseAndResume() {
        world.app->Pause(true);
        world.app->Pause(false);
        world.Settle();
    }
    // A rewarded ad through the stand-in: the break opens with its countdown, its close button
    // appears when the countdown ends, and closing it earns the reward.
    void WatchSponsoredBreak(engine::GameObject& watchButton) {
        world.Frames(4 * 60);  // the stand-in's next ad loads
        world.Tap(watchButton);
        ASSERT_TRUE(IsOpen("SponsoredBreak"));
        EXPECT_FALSE(IsOpen("SponsoredBreakCloseButton"));
        world.Frames(6 * 60);
        ASSERT_TRUE(IsOpen("SponsoredBreakCloseButton"));
        world.Tap(Named("SponsoredBreakCloseButton"));
        EXPECT_FALSE(IsOpen("SponsoredBreak"));
    }

    ScreensWorld world;
};

TEST_F(RewardsAndShopIntegrationTest, ANewGameClaimsItsRewardsAndBuysThroughTheWindows) {
    // A new game whose player got through the tutorial with the first factory at level 3, then
    // closed the game; it is started again two hours later.
    world.Load();
    FactoryResource& wood = *Info().Factories().GetItem(1);
    wood.Upgrade(3);
    Info().StateTutorial().OnPassed();
    Info().SaveData();
    const int startGems = Gems();
    world.Restart(2h);
    ASSERT_EQ(Gems(), startGems);
    ExpectWalletSaved("the new game as it was left");

    // The start-up offers, in their order. First what the two hours away earned (a returning
    // player sees that before any sales offer), taken; nothing else is open meanwhile.
    ASSERT_TRUE(IsOpen("OfflineEarningsWindow"));
    EXPECT_FALSE(IsOpen("SmallOfferWindow"));
    EXPECT_FALSE(IsOpen("BigOfferWindow"));
    EXPECT_FALSE(IsOpen("FreeDailyChestWindow"));
    const auto* away = world.Scene().OfflineEarningsOnScreen()->Offer();
    ASSERT_NE(away, nullptr);
    ASSERT_GT(away->Coins, ScientificNotation(0.0));
    const std::string afterAway = (Info().Currency().Coins().Value() + away->Coins).ToString();
    world.Tap(Named("OfflineTakeButton"));
    EXPECT_FALSE(IsOpen("OfflineEarningsWindow"));
    EXPECT_EQ(Coins(), afterAway);
    PauseAndResume();
    ExpectWalletSaved("the time away taken");

    // Then the daily offer (the game started less than a minute ago), declined.
    const bool small = IsOpen("SmallOfferWindow");
    ASSERT_TRUE(small || IsOpen("BigOfferWindow"));
    EXPECT_FALSE(IsOpen("FreeDailyChestWindow"));
    world.Tap(Named("CloseButton", &Named(small ? "SmallOfferWindow" : "BigOfferWindow")));
    EXPECT_EQ(Gems(), startGems);

    // Then today's free chest, opened with a sponsored break: it pays what its lines show, once.
    ASSERT_TRUE(IsOpen("FreeDailyChestWindow"));
    const auto& chest = Named("FreeDailyChestWindow").GetComponent<UI::FreeDailyChestWindow>()->Rewards();
    ScientificNotation chestCoins(0.0);
    int chestGems = 0;
    for (const auto& reward : chest) {
        const RewardObject& count = reward.RewardData().Count();
        if (reward.RewardData().RewardType() == RewardType::Coins) chestCoins = std::get<ScientificNotation>(count);
        if (reward.RewardData().RewardType() == RewardType::Gems) chestGems = std::get<int>(count);
    }
    ASSERT_GT(chestCoins, ScientificNotation(0.0));
    ASSERT_GT(chestGems, 0);
    const std::string afterChest = (Info().Currency().Coins().Value() + chestCoins).ToString();
    WatchSponsoredBreak(Named("ChestOpenButton"));
    EXPECT_FALSE(IsOpen("FreeDailyChestWindow"));
    EXPECT_EQ(Gems(), startGems + chestGems);
    EXPECT_EQ(Coins(), afterChest);
    // The model's name reads backwards: true once today's chest has been taken.
    EXPECT_TRUE(Info().FreeDailyChest().IsAvailableToday());
    EXPECT_FALSE(IsOpen("FreeChestButton"));
    PauseAndResume();
    ExpectWalletSaved("the chest taken");
    EXPECT_EQ(Saved().FreeDailyChest.Day, 2);
    // The queue is through: nothing more has opened.
    for (const char* window : {"SmallOfferWindow", "BigOfferWindow", "OfflineEarningsWindow", "FreeDailyChestWindow"})
        EXPECT_FALSE(IsOpen(window)) << window;

    // The daily bonus, claimed from the HUD: day 1 pays ten minutes of coin income; the
    // sponsored break pays the same amounts a second time.
    const ScientificNotation beforeBonus = Info().Currency().Coins().Value();
    world.Tap(Named("DailyBonusButton"));
    ASSERT_TRUE(IsOpen("DailyBonusWindow"));
    world.Tap(Named("ClaimButton", &Named("DailyBonusWindow")));
    ASSERT_TRUE(IsOpen("ReceivedDailyBonusWindow"));
    EXPECT_EQ(Info().DailyBonus().DaysReceived(), 1);
    const ScientificNotation bonus = Info().Currency().Coins().Value() - beforeBonus;
    ASSERT_GT(bonus, ScientificNotation(0.0));
    const std::string doubled = (Info().Currency().Coins().Value() + bonus).ToString();
    // A second tap on the claim does nothing: the next day waits 480 minutes.
    world.Tap(Named("ClaimButton", &Named("DailyBonusWindow")));
    EXPECT_EQ(Info().DailyBonus().DaysReceived(), 1);
    WatchSponsoredBreak(Named("DailyBonusDoubleButton"));
    EXPECT_FALSE(IsOpen("ReceivedDailyBonusWindow"));
    EXPECT_EQ(Coins(), doubled);
    EXPECT_EQ(Gems(), startGems + chestGems);
    world.Tap(Named("CloseButton", &Named("DailyBonusWindow")));
    EXPECT_FALSE(IsOpen("DailyBonusWindow"));
    PauseAndResume();
    ExpectWalletSaved("the daily bonus claimed and doubled");
    EXPECT_EQ(Saved().DailyBonus.DaysReceived, 1);

    // A gems pack bought in the test store: credited once and saved at once, with no pause.
    world.Tap(Named("ShopButton"));
    ASSERT_TRUE(IsOpen("ShopWindow"));
    world.Tap(Named("ShopTab.Gems"));
    world.Tap(Named("BuyButton", &Named("GemsPack", &Named("GemsPage"))));
    ASSERT_TRUE(IsOpen("TestStoreWindow"));
    world.Tap(Named("TestStoreConfirmButton"));
    EXPECT_FALSE(IsOpen("TestStoreWindow"));
    const int afterPack = startGems + chestGems + 100;
    EXPECT_EQ(Gems(), afterPack);
    EXPECT_EQ(Coins(), doubled);
    ASSERT_TRUE(IsOpen("ShopReceivedWindow"));
    ExpectWalletSaved("the gems pack bought");
    world.Tap(Named("CloseButton", &Named("ShopReceivedWindow")));

    // A coins good bought with those gems: the price in gems for half an hour of coin income,
    // confirmed and saved at once.
    world.Tap(Named("ShopTab.Coins"));
    engine::GameObject& good = Named("CoinsGood", &Named("CoinsPage"));
    const int price = std::stoi(TextOf("Label", &Named("BuyButton", &good)));
    ASSERT_LE(price, afterPack);
    const ScientificNotation beforeGood = Info().Currency().Coins().Value();
    world.Tap(Named("BuyButton", &good));
    EXPECT_EQ(Gems(), afterPack - price);
    EXPECT_GT(Info().Currency().Coins().Value(), beforeGood);
    EXPECT_TRUE(IsOpen("ShopReceivedWindow"));
    ExpectWalletSaved("the coins good bought");
}

}  // namespace
}  // namespace Game
