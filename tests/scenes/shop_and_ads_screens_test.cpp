/*
 * Plays the shop, the test store's purchase window and the sponsored break by tapping objects
 * found by name in the full game scene, over fake services. The fixture leaves a game past its
 * tutorial with the start-up windows closed, and each test starts from there. Goods priced in gems
 * are paid for on the first tap, while packs go through the test store's window and are credited
 * after its confirm button. Results are read from three places: the game's model, the texts and
 * windows on screen, and the save file as a fresh reader sees it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

#include "ads/sponsored_break_ads.h"
#include "app/game_info.h"
#include "boosters/booster_collection.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "persistence/file_saved_game.h"
#include "scenes/screens_world.h"
#include "shop/test_store.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Testing::ScreensWorld;

class ShopAndAdsScreensTest : public ::testing::Test {
protected:
    ShopAndAdsScreensTest() {
        // A game past its tutorial (which locks the controls it has not taught yet), saved and
        // started again.
        world.Load();
        Info().StateTutorial().OnPassed();
        Info().SaveData();
        world.app->LoadScene(GameScene::SceneNumber);
        world.app->ApplyPending();
        world.Settle();
        CloseStartUpOffers();
    }
    // The daily offer (and whatever else the start-up queue shows) is closed first.
    void CloseStartUpOffers() {
        engine::GameObject& windows = *world.Screens().windows;
        // Closing one offer may let the next one up, so the search starts over after each tap, for
        // eight rounds at most.
        for (int round = 0; round < 8; ++round) {
            engine::GameObject* open = nullptr;
            // Active windows without a close button are passed over, because tapping could not
            // dismiss them.
            for (std::size_t i = 0; i < windows.ChildCount() && open == nullptr; ++i)
                if (windows.Child(i).ActiveSelf() && world.Find("CloseButton", &windows.Child(i)) != nullptr)
                    open = &windows.Child(i);
            if (open == nullptr) return;
            world.Tap(*world.Find("CloseButton", open));
        }
    }
    // Names repeat from card to card, so a root narrows the search; without one the whole scene is
    // searched. A missing object throws with its name instead of giving a null pointer.
    engine::GameObject& Named(const std::string& name, engine::GameObject* root = nullptr) {
        engine::GameObject* object = world.Find(name, root);
        if (object == nullptr) throw std::logic_error("no object " + name);
        return *object;
    }
    // Looks at the whole chain of parents: a page whose own flag is on still counts as closed when
    // its window is hidden.
    bool IsOpen(const std::string& name) { return Named(name).ActiveInHierarchy(); }
    std::string TextOf(const std::string& name, engine::GameObject* root) {
        return Named(name, root).GetComponent<engine::Text>()->GetText();
    }
    GameInfo& Info() { return world.Scene().Info(); }
    // Needs a TestStore in the current scene, and is looked up each time because a scene load
    // replaces it.
    Purchasing::TestStore& Store() { return *world.app->FindObjectsOfType<Purchasing::TestStore>().front(); }
    void OpenShopPage(const std::string& tab) {
        // The shop's button is tapped only while the shop is shut, so a test can change pages with
        // the window already open.
        if (!IsOpen("ShopWindow")) world.Tap(Named("ShopButton"));
        world.Tap(Named("ShopTab." + tab));
    }
    // The gems in the save file, read with the game's own store.
    int SavedGems() {
        // A second store over the same fake files sees what was really written, not what the
        // running game holds in memory.
        FileSavedGame store(world.fake.files, world.fake.log, world.fake.clock, GameInfo::SavedGameFileName);
        return store.Load().Currency.Gems;
    }

    ScreensWorld world;
};

TEST_F(ShopAndAdsScreensTest, TheStartUpSequenceObtainsTheStoreListenerFirst) {
    // The fixture has already run the start-up, so nothing needs to be tapped first.
    EXPECT_TRUE(Store().IsInitialized());
}

TEST_F(ShopAndAdsScreensTest, AGoodBoughtWithGemsIsCreditedConfirmedAndSaved) {
    // Brings the balance to exactly 100 whatever the game started with: with 40 held, 60 are
    // added.
    Info().Currency().Gems().Add(100 - Info().Currency().Gems().Value());
    OpenShopPage("Coins");
    ASSERT_TRUE(IsOpen("CoinsPage"));
    EXPECT_FALSE(IsOpen("GemsPage"));
    engine::GameObject& good = Named("CoinsGood", &Named("CoinsPage"));
    // The price comes from the button's label, so the test follows the offers' content. stoi reads
    // the leading digits: a label of 20 would leave 80 gems.
    const std::string price = TextOf("Label", &Named("BuyButton", &good));

    world.Tap(Named("BuyButton", &good));
    EXPECT_EQ(100 - std::stoi(price), Info().Currency().Gems().Value());
    EXPECT_TRUE(IsOpen("ShopReceivedWindow"));
    // The test does not save by itself, so the purchase must have written the file.
    EXPECT_EQ(100 - std::stoi(price), SavedGems());
    // The shop's own wallet follows.
    EXPECT_EQ(Info().Currency().Coins().Value().ToString(),
              TextOf("Value", &Named("Coins", &Named("Wallet"))));
}

TEST_F(ShopAndAdsScreensTest, TheCoinsPageIsRepricedWhenItIsShownAgain) {
    OpenShopPage("Coins");
    engine::GameObject& good = Named("CoinsGood", &Named("CoinsPage"));
    const std::string before = TextOf("Reward", &good);
    world.Tap(Named("ShopTab.Gems"));
    FactoryResource& factory = *Info().Factories().GetItem(1);
    // The factory grows while another page is showing, so the new reward has to come from showing
    // the coins page again. The card found earlier stays in use, as changing tabs hides the page
    // without rebuilding it.
    factory.Upgrade(10);
    world.Tap(Named("ShopTab.Coins"));
    EXPECT_NE(before, TextOf("Reward", &good));
}

TEST_F(ShopAndAdsScreensTest, AGemsPackIsBoughtInTheTestStoreAndSavedAtOnce) {
    OpenShopPage("Gems");
    engine::GameObject& pack = Named("GemsPack", &Named("GemsPage"));
    const int gems = Info().Currency().Gems().Value();
    world.Tap(Named("BuyButton", &pack));
    // The first tap only opens the store's window; the gems arrive with the confirm button below.
    ASSERT_TRUE(IsOpen("TestStoreWindow"));
    EXPECT_EQ(Store().FindProduct("gems_pack_small")->DisplayPrice,
              TextOf("Price", &Named("TestStoreWindow")));

    world.Tap(Named("TestStoreConfirmButton"));
    EXPECT_FALSE(IsOpen("TestStoreWindow"));
    EXPECT_EQ(gems + 100, Info().Currency().Gems().Value());
    // Compared with the file as well as the model, since a paid pack must not wait for a later
    // save.
    EXPECT_EQ(gems + 100, SavedGems());
    EXPECT_TRUE(IsOpen("ShopReceivedWindow"));
}

TEST_F(ShopAndAdsScreensTest, ACancelledPurchaseCreditsNothing) {
    OpenShopPage("Gems");
    const int gems = Info().Currency().Gems().Value();
    world.Tap(Named("BuyButton", &Named("GemsPack", &Named("GemsPage"))));
    world.Tap(Named("TestStoreCancelButton"));
    EXPECT_EQ(gems, Info().Currency().Gems().Value());
    // An unchanged balance alone would not show that the reward window stayed away too.
    EXPECT_FALSE(IsOpen("ShopReceivedWindow"));
}

TEST_F(ShopAndAdsScreensTest, ABoosterGoodsDurationReadsInTheSameUnitsAsTheRestOfTheGame) {
    OpenShopPage("Boosters");
    // Thirty minutes of booster (content/Offers/InGameOffersConfig.json), in the units every
    // other duration uses ("30m", "1h 30m"), not a bare count of minutes.
    EXPECT_EQ("+30m", TextOf("Reward", &Named("BoosterGood", &Named("BoosterPage"))));
}

TEST_F(ShopAndAdsScreensTest, RunningShortOfGemsOffersAPackThatCoversTheShortfall) {
    // Spending the whole balance leaves 0, so any price in gems is out of reach.
    Info().Currency().Gems().TrySpend(Info().Currency().Gems().Value());
    OpenShopPage("Boosters");
    world.Tap(Named("BuyButton", &Named("BoosterGood", &Named("BoosterPage"))));
    ASSERT_TRUE(IsOpen("GemsOfferWindow"));
    world.Tap(Named("BuyButton", &Named("GemsOfferWindow")));
    world.Tap(Named("TestStoreConfirmButton"));
    // Exactly 0 + 100: the pack is credited, and the booster that was too dear is not bought along
    // with it.
    EXPECT_EQ(100, Info().Currency().Gems().Value());
    EXPECT_EQ(100, SavedGems());
    EXPECT_FALSE(IsOpen("GemsOfferWindow"));
}

TEST_F(ShopAndAdsScreensTest, ABoosterCardPlaysTheSponsoredBreakAndGrantsItsMinutes) {
    world.Frames(4 * 60);  // the stand-in's ads load
    engine::GameObject& card = Named("BoosterCard.Coin");
    world.Tap(card);
    ASSERT_TRUE(IsOpen("SponsoredBreak"));
    // The break cannot be left at its start; the close button is expected only after the frames
    // below.
    EXPECT_FALSE(IsOpen("SponsoredBreakCloseButton"));
    // Six seconds at 60 frames each, on top of the 90 frames that the tap on the card already
    // played.
    world.Frames(6 * 60);
    world.Tap(Named("SponsoredBreakCloseButton"));
    EXPECT_FALSE(IsOpen("SponsoredBreak"));
    TemporaryBooster& booster = Info().Boosters().GetItem(BoosterType::Coin);
    EXPECT_TRUE(booster.IsActive());
    // While the booster runs its card cannot start another break, and its label no longer offers
    // one.
    EXPECT_FALSE(card.GetComponent<engine::Button>()->Interactable());
    EXPECT_NE("Watch", TextOf("Time", &card));
}

TEST_F(ShopAndAdsScreensTest, AChestsDetailsOpenTheBigOfferWindowOverAHiddenChestPage) {
    OpenShopPage("Chests");
    ASSERT_TRUE(IsOpen("ChestPage"));
    engine::GameObject& chest = Named("ChestPack", &Named("ChestPage"));
    world.Tap(Named("DetailsButton", &chest));
    ASSERT_TRUE(IsOpen("BigOfferWindow"));
    // The page gives way to the details while the shop's window around it stays open, so closing
    // the details can bring the page back.
    EXPECT_FALSE(IsOpen("ChestPage"));
    EXPECT_TRUE(IsOpen("ShopWindow"));
    // The search is limited to this window, because the shop underneath is open as well.
    world.Tap(Named("CloseButton", &Named("BigOfferWindow")));
    EXPECT_FALSE(IsOpen("BigOfferWindow"));
    EXPECT_TRUE(IsOpen("ChestPage"));
}

TEST_F(ShopAndAdsScreensTest, AChestsContentsWindowIsTitledByItsChest) {
    OpenShopPage("Chests");
    // The rows are reached by position, so this depends on the page keeping its list two levels
    // down with the small chest first and the big one second.
    engine::GameObject& rows = Named("ChestPage").Child(0).Child(0);
    // Both chests use the same window in turn, so the second pass also shows that the first
    // chest's title does not linger.
    for (const auto& [row, title] : {std::pair{0, "Small chest"}, std::pair{1, "Big chest"}}) {
        engine::GameObject& chest = rows.Child(row);
        world.Tap(Named("DetailsButton", &chest));
        engine::GameObject& window = Named("BigOfferWindow");
        ASSERT_TRUE(IsOpen("BigOfferWindow"));
        EXPECT_EQ(title, TextOf("Title", &window));
        EXPECT_EQ(TextOf("Name", &chest), TextOf("Title", &window));
        world.Tap(Named("CloseButton", &window));
    }
}

TEST_F(ShopAndAdsScreensTest, AChestPackPaysWhatItsRowsShowAndIsSaved) {
    OpenShopPage("Chests");
    engine::GameObject& chest = Named("ChestPack", &Named("ChestPage"));
    const int gems = Info().Currency().Gems().Value();
    world.Tap(Named("BuyButton", &chest));
    world.Tap(Named("TestStoreConfirmButton"));
    // The small chest holds 30 gems among its rewards.
    EXPECT_EQ(gems + 30, Info().Currency().Gems().Value());
    EXPECT_EQ(gems + 30, SavedGems());
    // The trailing space is part of the label's text, and the comparison is exact.
    EXPECT_EQ("30 ", TextOf("Count", &Named("Content0", &chest)));
    // Rows past the small chest's three rewards stay hidden; the big chest shows all five.
    EXPECT_TRUE(IsOpen("Content2"));
    // Row names count from 0, so three rewards fill Content0 to Content2 and this is the first
    // spare row.
    EXPECT_FALSE(Named("Content3", &chest).ActiveSelf());
    // The second row, as in the title test; its fifth reward is Content4.
    engine::GameObject& big = Named("ChestPage").Child(0).Child(0).Child(1);
    EXPECT_TRUE(Named("Content4", &big).ActiveSelf());
}

}  // namespace
}  // namespace Game
