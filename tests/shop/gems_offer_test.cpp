/*
 * Checks the offer that appears when a gem purchase costs more than the wallet holds. A failed
 * TrySpend on the gems reaches the selector, which picks a pack covering the missing amount and
 * gives it to the offer window. Its buy button then goes through the test store and the purchase
 * processor, and the received-item window confirms the result.
 */
#include "shop/offer_purchase_gems_selector.h"
#include "shop/offer_purchase_gems_window.h"
#include "shop_fixture.h"
#include "ui/window_animations.h"

namespace Game {
namespace {

struct GemsOfferWorld : Testing::ShopWorld {
    // Has to run before Offered or any use of the pointers below, which are null until then. The
    // children are created in the order Close, Reward, Buy, so Child(2) is the buy button's
    // object.
    void Make(std::vector<GemOfferData> packs) {
        auto& root = app.CreateObject("GemsOffer");
        auto* close = root.CreateChild("Close").AddComponent<engine::Button>();
        root.AddComponent<QuelLibrary::UI::InstantWindowAnimation>(close);
        reward = root.CreateChild("Reward").AddComponent<engine::Text>();
        buy = root.CreateChild("Buy").AddComponent<engine::Button>();
        auto* iap = root.Child(2).AddComponent<QuelLibrary::UI::IapBuyButton>(buy);
        window = root.AddComponent<Purchasing::OfferPurchaseGemsWindow>(
            Purchasing::OfferPurchaseGemsWindow::Fields{received, nullptr, nullptr, reward, iap});
        root.AddComponent<Purchasing::OfferPurchaseGemsSelector>(window)->Init(std::move(packs), currency.Gems());
    }
    std::string Offered() const { return window->OfferData() ? window->OfferData()->ProductId : "nothing"; }

    engine::Text* reward = nullptr;
    engine::Button* buy = nullptr;
    Purchasing::OfferPurchaseGemsWindow* window = nullptr;
};

class GemsOfferTest : public ::testing::Test, public GemsOfferWorld {};

TEST_F(GemsOfferTest, AShortfallOffersTheFirstPackInListOrderThatCoversIt) {
    struct Case {
        std::vector<int> amounts;
        int price;
        std::string offered;
    };
    // With 50 gems, a price of 170 is 120 short and skips the 50 pack for 200, while 650 is 600
    // short and nothing covers it. In the third case 500 wins for a shortfall of 10 because it is
    // listed first, though 50 would do. A price of 100 is short by exactly 50, which the 50 pack
    // covers.
    for (const Case& c : {Case{{50, 200, 500}, 170, "gems_200"}, Case{{50, 200, 500}, 650, "nothing"},
                          Case{{500, 50, 200}, 60, "gems_500"}, Case{{50, 200, 500}, 100, "gems_50"}}) {
        // A new world for each case, so that neither the wallet nor an earlier offer carries over.
        GemsOfferWorld run;
        std::vector<GemOfferData> packs;
        for (int amount : c.amounts) packs.push_back({"gems_" + std::to_string(amount), amount, "gems"});
        run.Make(packs);
        EXPECT_FALSE(run.currency.Gems().TrySpend(c.price));  // 50 gems in the wallet
        EXPECT_EQ(c.offered, run.Offered()) << "short by " << c.price - 50;
    }
}

TEST_F(GemsOfferTest, BuyingTheOfferedPackCreditsItOnceConfirmsSavesAndCloses) {
    Make({{"gems_200", 200, "gems"}, {"gems_500", 500, "gems"}});
    store->SetBehaviour(Purchasing::TestStoreBehaviour::CompleteTwice);
    // 120 - 50 leaves 70 missing, so the 200 pack is the first that covers it.
    currency.Gems().TrySpend(120);
    ASSERT_EQ("gems_200", Offered());
    EXPECT_TRUE(window->GameObject().ActiveSelf());
    EXPECT_EQ("200 Gems", reward->GetText());

    buy->Click();
    store->Confirm();
    // 50 + 200 = 250; crediting the store's second report as well would give 450. The two counters
    // below tell the processor's save of the credit from the confirmation's own save.
    EXPECT_EQ(250, currency.Gems().Value());
    EXPECT_EQ(1, creditSaves);
    EXPECT_EQ(1, saves);
    EXPECT_TRUE(received->GameObject().ActiveSelf());
    EXPECT_FALSE(window->GameObject().ActiveSelf());
    EXPECT_EQ((std::vector<std::string>{"Purchase_Real_gems_200"}), analytics.Names());
}

TEST_F(GemsOfferTest, ACompletionForAProductTheWindowDoesNotShowIsIgnored) {
    Make({{"gems_200", 200, "gems"}});
    currency.Gems().TrySpend(120);
    // Calls the window directly with another product than the gems_200 it is showing, so neither
    // the wallet nor the save counter may move.
    window->IssueReward(Platform::StoreProduct{"gems_500", "500 gems", "4.99 USD"});
    EXPECT_EQ(50, currency.Gems().Value());
    EXPECT_EQ(0, saves);
}

}  // namespace
}  // namespace Game
