/*
 * Checks the shop's pages from building their rows to the end of a purchase. A page copies its
 * item template into a container and prices the rows from the economy. A good bought with gems is
 * paid from the wallet and credited at once, while gem and chest packs wait for the store's answer
 * and are credited by the purchase processor. Both ways end in the received-item window and a
 * save. The last test covers the switcher that shows one page at a time.
 */
#include "shop/shop_pages.h"

#include <chrono>

#include "shop/shop_page_switcher.h"
#include "shop_fixture.h"
#include "ui/window_animation.h"

namespace Game {
namespace {

using namespace std::chrono_literals;

// The icon name is built from the minutes, so 30 gives "icon_30", and a test can follow the
// picture into the confirmation window.
Purchasing::InGameOfferData Good(std::string id, int time, int price, RewardType type = RewardType::Null) {
    return Purchasing::InGameOfferData{std::move(id), "", time, price, type, "icon_" + std::to_string(time)};
}

struct PagesWorld : Testing::ShopWorld {
    // Builds a page with its own container and returns it without Init, because the pages take
    // different arguments there. The title key comes from the name: "Coins" gives "page.Coins".
    template <typename Page>
    Page& MakePage(const std::string& name, engine::ObjectTemplate itemTemplate) {
        templates.push_back(std::make_unique<engine::ObjectTemplate>(std::move(itemTemplate)));
        auto& root = app.CreateObject(name);
        auto& container = root.CreateChild("Items");
        return *root.AddComponent<Page>(
            Purchasing::ShopPage::Fields{received, "page." + name, templates.back().get(), &container});
    }
    // The pages keep raw pointers to their templates. Holding each through a unique_ptr keeps its
    // address fixed when the vector grows for a further page.
    std::vector<std::unique_ptr<engine::ObjectTemplate>> templates;
};

class ShopPagesTest : public ::testing::Test, public PagesWorld {};

TEST_F(ShopPagesTest, TheCoinsPageRepricesItsGoodsEachTimeItIsShown) {
    auto& page = MakePage<Purchasing::CoinsPage>("Coins", GoodTemplate<Purchasing::CoinsShopItem>());
    // Init already prices the rows. Coin rows are looked up by their minutes, so at(30) is the
    // 30-minute good: 3 coins x 12 cycles x 30 minutes = 1080.
    page.Init(state, {Good("shop.coins.small", 30, 10), Good("shop.coins.large", 120, 30)});
    // One factory at level 1 sells 3 coins a cycle, 12 cycles a minute.
    EXPECT_DOUBLE_EQ(3 * 12 * 30, page.Items().at(30)->Reward().ToDouble());
    EXPECT_EQ(ScientificNotation(3.0 * 12 * 120).ToString(),
              page.Items().at(120)->GameObject().Child(2).GetComponent<engine::Text>()->GetText());

    economy.factories.GetItem(1)->Upgrade(1);
    EXPECT_DOUBLE_EQ(3 * 12 * 30, page.Items().at(30)->Reward().ToDouble());  // not while shown
    // Prices are taken when the page is shown, so the upgrade has to wait for this round trip.
    // Income per cycle goes from 3 to 6, and the reward from 1080 to 2160.
    page.Hide();
    page.Show();
    EXPECT_DOUBLE_EQ(6 * 12 * 30, page.Items().at(30)->Reward().ToDouble());
    EXPECT_EQ(10, page.Items().at(30)->Price());  // the same gem price buys more
}

TEST_F(ShopPagesTest, TheResearchAndKnowledgePagesPriceByTheirOwnIncome) {
    auto& research = MakePage<Purchasing::ResearchPage>("Research", GoodTemplate<Purchasing::ResearchShopItem>());
    research.Init(state, {Good("shop.research.small", 10, 5)});
    EXPECT_DOUBLE_EQ(10 * 2 * 60, research.Items().at(10)->Reward().ToDouble());
    auto& knowledge = MakePage<Purchasing::KnowledgePage>("Knowledge", GoodTemplate<Purchasing::KnowledgeShopItem>());
    knowledge.Init(state, {Good("shop.knowledge.small", 10, 5)});
    EXPECT_DOUBLE_EQ(5 * 12 * 10, knowledge.Items().at(10)->Reward().ToDouble());
    // A knowledge good keeps its template's picture.
    EXPECT_EQ("template_icon", knowledge.Items().at(10)->Sprite());

    // Costs 5 of the 50 gems, and the 1200 points shown on the row must reach research 3
    // unchanged.
    ASSERT_TRUE(Buy(research.Items().at(10)->GameObject())->Click());
    EXPECT_EQ(45, currency.Gems().Value());
    EXPECT_DOUBLE_EQ(10 * 2 * 60, economy.researches.GetItem(3)->CurrentPoints().ToDouble());
}

TEST_F(ShopPagesTest, BuyingAGoodSpendsItsGemsCreditsOnceReportsAndConfirmsWithASave) {
    auto& page = MakePage<Purchasing::BoosterPage>("Boosters", GoodTemplate<Purchasing::BoosterShopItem>());
    page.Init(state, {Good("shop.booster.coins", 30, 20, RewardType::CoinBooster)});
    // Booster rows are looked up by position, not by minutes as on the coins page, so the
    // 30-minute good is at(0).
    Purchasing::BoosterShopItem& item = *page.Items().at(0);
    EXPECT_EQ("+30m", item.GameObject().Child(2).GetComponent<engine::Text>()->GetText());

    ASSERT_TRUE(Buy(item.GameObject())->Click());
    EXPECT_EQ(30, currency.Gems().Value());
    // No booster was running, so the 30 minutes count from the current clock time.
    EXPECT_EQ(fakes.clock.Now() + 30min, boosters.GetItem(BoosterType::Coin).EndTime());
    EXPECT_EQ((std::vector<std::string>{"Purchase_InGame_shop.booster.coins"}), analytics.Names());
    EXPECT_EQ(1, saves);
    EXPECT_TRUE(received->GameObject().ActiveSelf());
    EXPECT_EQ("icon_30", received->GameObject().Child(2).GetComponent<engine::Image>()->Sprite());
}

TEST_F(ShopPagesTest, AGoodTheGemsDoNotCoverCreditsNothingAndKeepsTheGems) {
    auto& page = MakePage<Purchasing::CoinsPage>("Coins", GoodTemplate<Purchasing::CoinsShopItem>());
    // The price of 80 exceeds the 50 gems, so the spend has to fail as a whole and report 80 - 50
    // = 30 missing. Coins, saves, confirmation and analytics must all stay untouched.
    page.Init(state, {Good("shop.coins.small", 30, 80)});
    int shortfall = 0;
    auto failed = currency.Gems().FailedSpend.Subscribe([&](int missing) { shortfall = missing; });
    Buy(page.Items().at(30)->GameObject())->Click();
    EXPECT_EQ(50, currency.Gems().Value());
    EXPECT_EQ(30, shortfall);
    EXPECT_EQ(0.0, currency.Coins().Value().ToDouble());
    EXPECT_EQ(0, saves);
    EXPECT_FALSE(received->GameObject().ActiveSelf());
    EXPECT_TRUE(analytics.Names().empty());
}

TEST_F(ShopPagesTest, TwoGoodsWithTheSameMinutesOnAPageAreRefused) {
    auto& page = MakePage<Purchasing::CoinsPage>("Coins", GoodTemplate<Purchasing::CoinsShopItem>());
    // Rows on this page are keyed by minutes, so a second 30-minute good would have no key of its
    // own. The page refuses it itself, apart from the same check in the config loader.
    EXPECT_THROW(page.Init(state, {Good("a", 30, 1), Good("b", 30, 2)}), std::invalid_argument);
}

TEST_F(ShopPagesTest, AGemsPackIsCreditedOnceWhateverTheStoreReports) {
    struct Case {
        Purchasing::TestStoreBehaviour behaviour;
        bool confirm;
        int gems;
        int saves;
    };
    using B = Purchasing::TestStoreBehaviour;
    // A completed purchase gives 50 + 200 = 250 with one save, even when the store reports it
    // twice. Cancel and Fail are played out after Confirm, whereas the last case is declined by
    // the player; in these three the wallet stays at 50.
    for (const Case& c :
         {Case{B::Complete, true, 250, 1}, Case{B::CompleteTwice, true, 250, 1}, Case{B::Cancel, true, 50, 0},
          Case{B::Fail, true, 50, 0}, Case{B::Complete, false, 50, 0}}) {
        // A separate world for each case keeps the wallet, the counters and the analytics from
        // adding up.
        PagesWorld run;
        run.store->SetBehaviour(c.behaviour);
        auto& page = run.MakePage<Purchasing::GemsPage>("Gems", GemsTemplate());
        page.Init({{"gems_200", 200, "gems"}}, run.currency.Gems());
        Purchasing::GemsItem& item = *page.Items().at(0);
        EXPECT_EQ("200 Gems", item.GameObject().Child(0).GetComponent<engine::Text>()->GetText());
        EXPECT_EQ("2.99 USD", item.GameObject().Child(2).GetComponent<engine::Text>()->GetText());

        auto* buy = Buy(item.GameObject());
        buy->Click();
        // The second click must not start another purchase or clear the one still waiting for an
        // answer.
        buy->Click();  // a double tap while the store asks
        ASSERT_NE(nullptr, run.store->WaitingProduct());
        if (c.confirm)
            run.store->Confirm();
        else
            run.store->Decline();
        EXPECT_EQ(c.gems, run.currency.Gems().Value()) << static_cast<int>(c.behaviour);
        EXPECT_EQ(c.saves, run.creditSaves) << "one save carries the credit";
        EXPECT_EQ(c.saves, run.saves);
        // One analytics event for a credited purchase and none otherwise, so the save count serves
        // for both.
        EXPECT_EQ(c.saves, static_cast<int>(run.analytics.Names().size()));
    }
}

TEST_F(ShopPagesTest, AChestPackPaysTheRewardsItShowedAndOpensItsDetailsOverAHiddenPage) {
    auto& page = MakePage<Purchasing::ChestPage>("Chests", ChestTemplate());
    page.Init({ChestSmall()}, state);
    Purchasing::ChestShopItem& item = *page.Items().at(0);
    ASSERT_EQ(2u, item.Rewards().size());
    // The trailing space is part of the expected text.
    EXPECT_EQ("30 ", item.GameObject().Child(2).Child(0).GetComponent<engine::Text>()->GetText());

    // A bare window animation that fires its events at once, so opening and closing need no
    // frames.
    struct Big final : engine::Component, QuelLibrary::UI::IWindowAnimation {
        void Open() override { Opening.Invoke(); }
        void Close() override { Closing.Invoke(); }
    };
    auto* big = app.CreateObject("Big").AddComponent<Big>();
    std::string opened;
    // The callback opens the window before handing it back, so the page cannot count on hearing
    // Opening and still has to end up hidden. Closing comes later and brings the page back.
    page.SetExtendedWindow([&](const OfferData& offer, const Purchasing::ChestPage::PricedRewards& rewards) {
        opened = offer.ProductId + " x" + std::to_string(rewards.size());
        big->Open();
        return big;
    });
    item.GameObject().Child(1).GetComponent<engine::Button>()->Click();
    EXPECT_EQ("chest_small x2", opened);
    EXPECT_FALSE(page.GameObject().ActiveSelf());
    big->Close();
    EXPECT_TRUE(page.GameObject().ActiveSelf());

    Buy(item.GameObject())->Click();
    store->Confirm();
    // The pack pays 50 + 30 = 80 gems and 3 x 12 x 10 = 360 coins, in a single credit with a
    // single save.
    EXPECT_EQ(80, currency.Gems().Value());
    EXPECT_DOUBLE_EQ(3 * 12 * 10, currency.Coins().Value().ToDouble());
    EXPECT_EQ(1, creditSaves);
    EXPECT_EQ(1, saves);
    EXPECT_EQ((std::vector<std::string>{"Purchase_Real_chest_small"}), analytics.Names());
}

TEST_F(ShopPagesTest, TheSwitcherShowsOnePageAtATimeAndTitlesItByTheActivePage) {
    auto& coins = MakePage<Purchasing::CoinsPage>("Coins", GoodTemplate<Purchasing::CoinsShopItem>());
    auto& gems = MakePage<Purchasing::GemsPage>("Gems", GemsTemplate());
    auto& switcherObject = app.CreateObject("Switcher");
    auto* title = switcherObject.CreateChild("Title").AddComponent<engine::Text>();
    auto* coinsTab = switcherObject.CreateChild("CoinsTab").AddComponent<engine::Button>();
    auto* gemsTab = switcherObject.CreateChild("GemsTab").AddComponent<engine::Button>();
    // Adding the switcher picks the first page of the list, hides the other and sets the title,
    // without a click.
    auto* switcher = switcherObject.AddComponent<Purchasing::ShopPageSwitcher>(
        title, std::vector<Purchasing::PageButton>{{&coins, coinsTab}, {&gems, gemsTab}});
    EXPECT_EQ(&coins, switcher->ActivePage());
    EXPECT_TRUE(coins.GameObject().ActiveSelf());
    EXPECT_FALSE(gems.GameObject().ActiveSelf());
    EXPECT_EQ("PAGE.COINS", title->GetText());  // no translation: the key, upper-cased

    gemsTab->Click();
    EXPECT_FALSE(coins.GameObject().ActiveSelf());
    EXPECT_TRUE(gems.GameObject().ActiveSelf());
    EXPECT_EQ("PAGE.GEMS", title->GetText());
    // Clicking the tab of the page already shown must leave it open, not toggle it off.
    gemsTab->Click();
    EXPECT_TRUE(gems.GameObject().ActiveSelf());
}

}  // namespace
}  // namespace Game
