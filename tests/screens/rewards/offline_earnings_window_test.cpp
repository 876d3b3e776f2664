/*
 * Follows an offline earnings offer from the absence that creates it to the payment that clears
 * it. OpenAfter stamps a save time on the fake clock, moves the clock on, has OfflineEarnings
 * measure the gap and then opens the offer in the window. The tests click the window's buttons, or
 * invoke `watched` where a finished ad would report, and read the outcome from the texts, the
 * currency, the `closed` count and the fixture's save count. Repeated clicks and events check that
 * one offer is paid once.
 */
#include "screens/rewards/offline_earnings_window.h"

#include <chrono>

#include "economy/offline_earnings.h"
#include "screens/rewards/rewards_fixture.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

class OfflineEarningsWindowTest : public RewardsTest {
protected:
    OfflineEarningsWindowTest() {
        engine::GameObject& root = WindowRoot("OfflineEarningsWindow", &closeButton);
        bar = ImageOn(root, "Bar");
        currentTime = TextOn(root, "Current");
        maxTime = TextOn(root, "Max");
        coinsText = TextOn(root, "Coins");
        explanation = TextOn(root, "Explanation");
        buyButton = ButtonOn(root, "Triple");
        takeButton = ButtonOn(root, "Take");
        // The 20 is the gem price of tripling: further down, 19 gems buy nothing and 40 gems leave
        // 20.
        window = root.AddComponent<UI::OfflineEarningsWindow>(UI::OfflineEarningsWindow::Fields{
            bar, currentTime, maxTime, coinsText, TextOn(root, "Research"), TextOn(root, "Knowledge"),
            explanation, TextOn(root, "Price"), &watched, buyButton, takeButton, 20, nullptr});
        window->Construct(state);
    }

    // The game was saved `away` ago; the start-up offer opens the window.
    void OpenAfter(TimeSpan away) {
        // Read before the clock moves, so the measured gap is exactly `away`; read after Advance
        // it would be zero.
        const std::int64_t saved = Game::Platform::ToFileTime(fakes.clock.Now());
        fakes.clock.Advance(away);
        earnings = std::make_unique<OfflineEarnings>(fakes.clock, economy.factories, economy.knowledges,
                                                     economy.researches.ResearchLevel(), pending, *window);
        earnings->MeasureAbsence(saved);
        // Subscribed before Open, because an absence too short to offer raises Closed without a
        // click, and that event has to be counted too.
        closedEvents = earnings->Closed.Subscribe([this] { ++closed; });
        earnings->Open();
    }
    bool IsOpen() const { return window->GameObject().ActiveSelf(); }

    Event<> watched;
    engine::Button* closeButton = nullptr;
    engine::Image* bar = nullptr;
    engine::Text* currentTime = nullptr;
    engine::Text* maxTime = nullptr;
    engine::Text* coinsText = nullptr;
    engine::Text* explanation = nullptr;
    engine::Button* buyButton = nullptr;
    engine::Button* takeButton = nullptr;
    UI::OfflineEarningsWindow* window = nullptr;
    PendingOfflineEarnings pending;
    std::unique_ptr<OfflineEarnings> earnings;
    // Declared after `earnings`, so it is destroyed first, while the event it subscribed to still
    // exists.
    Subscription closedEvents;
    int closed = 0;
};

TEST_F(OfflineEarningsWindowTest, FiftyNineSecondsAwayShowNothing) {
    OpenAfter(59s);
    EXPECT_FALSE(IsOpen());
    // Closed is raised even though nothing was shown, so code waiting for the offer to end can go
    // on.
    EXPECT_EQ(closed, 1);
}

TEST_F(OfflineEarningsWindowTest, TheWindowSaysHowLongAndWhatTheCapIs) {
    OpenAfter(61s);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(currentTime->GetText(), "1m");
    EXPECT_EQ(maxTime->GetText(), "Max: 2h");
    // The bar uses the exact seconds against the cap of 2 h = 7200 s, while the text above drops
    // the odd second and reads "1m".
    EXPECT_FLOAT_EQ(bar->FillAmount(), 61.0f / 7200.0f);
    EXPECT_EQ(coinsText->GetText(), window->Offer()->Coins.ToString());
    EXPECT_FALSE(explanation->GetText().empty());
    EXPECT_EQ(analyticsSdk.Names(), (std::vector<std::string>{"Win_Open_Offline_Earnings"}));
}

TEST_F(OfflineEarningsWindowTest, ThreeDaysAwayCountAsTwoHours) {
    OpenAfter(72h);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    EXPECT_EQ(currentTime->GetText(), "2h");
}

TEST_F(OfflineEarningsWindowTest, TakingPaysOnceHoweverOftenItIsTapped) {
    OpenAfter(30min);
    const double offered = window->Offer()->Coins.ToDouble();
    // With an offer of zero the payment check below would pass without anything being paid.
    ASSERT_GT(offered, 0);
    takeButton->Click();
    // The second tap and the close button meet an offer that is already paid, so neither adds
    // coins nor raises Closed again.
    takeButton->Click();
    closeButton->Click();
    EXPECT_DOUBLE_EQ(currency.Coins().Value().ToDouble(), offered);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closed, 1);
}

TEST_F(OfflineEarningsWindowTest, AnAdDoublesOnceAndALateAdPaysNothing) {
    OpenAfter(30min);
    const double offered = window->Offer()->Coins.ToDouble();
    watched.Invoke();
    watched.Invoke();
    EXPECT_DOUBLE_EQ(currency.Coins().Value().ToDouble(), 2 * offered);
    EXPECT_FALSE(IsOpen());
}

TEST_F(OfflineEarningsWindowTest, GemsTripleOnceAndAShortfallSpendsNothing) {
    OpenAfter(30min);
    const double offered = window->Offer()->Coins.ToDouble();
    currency.Gems().Add(19);
    buyButton->Click();
    EXPECT_EQ(currency.Gems().Value(), 19);
    EXPECT_TRUE(IsOpen());

    // 19 + 21 = 40 gems would cover two purchases, so the 20 left show that the second click
    // charged nothing.
    currency.Gems().Add(21);
    buyButton->Click();
    buyButton->Click();
    EXPECT_EQ(currency.Gems().Value(), 20);
    EXPECT_DOUBLE_EQ(currency.Coins().Value().ToDouble(), 3 * offered);
    const auto names = analyticsSdk.Names();
    // Three clicks give one purchase event: neither the shortfall nor the repeated click is
    // reported.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Purchase_InGame_Offline_Earnings"), 1);
}

TEST_F(OfflineEarningsWindowTest, ResearchPointsGoToTheResearchPool) {
    // 30 minutes at research level 1: 0.4 x 1800 s = 720 points, doubled by an ad.
    OpenAfter(30min);
    EXPECT_DOUBLE_EQ(window->Offer()->ResearchPoints.ToDouble(), 720);
    watched.Invoke();
    EXPECT_DOUBLE_EQ(economy.researches.GetItem(3)->CurrentPoints().ToDouble(), 1440);
}

TEST_F(OfflineEarningsWindowTest, AnOfferThatGrowsWhileShownIsPaidAsGrownInTheSameSaveThatClearsIt) {
    OpenAfter(30min);
    const double first = window->Offer()->Coins.ToDouble();
    // The game is suspended while the ad plays: ten more minutes away join the offer shown.
    fakes.clock.Advance(10min);
    // The new absence starts where the first one ended, so the two stretches adjoin without
    // overlapping: 30 + 10 = 40 minutes.
    ASSERT_TRUE(earnings->MeasureAbsence(Game::Platform::ToFileTime(fakes.clock.Now() - 10min)));
    EXPECT_EQ(currentTime->GetText(), "40m") << "the window follows the offer";
    const double grown = window->Offer()->Coins.ToDouble();
    // Coins grow in proportion to time: 40 / 30 = 4 / 3.
    EXPECT_DOUBLE_EQ(grown, first * 4 / 3);
    // Growing the offer does not save by itself, so the single save counted below belongs to the
    // payment.
    EXPECT_EQ(saves, 0);
    watched.Invoke();
    EXPECT_DOUBLE_EQ(currency.Coins().Value().ToDouble(), 2 * grown);
    EXPECT_EQ(saves, 1) << "one save holds the payment and the cleared offer";
    EXPECT_FALSE(pending.HasOffer());
}

}  // namespace
}  // namespace Game::Testing
