/*
 * Drives the seven-day bonus from the first wait through the claim and its ad repeat to the
 * restart at day one. The fixture wires the claim panel, the calendar and the received window, and
 * Init hands them the shared state. A test then advances the fake clock, runs a Frame so that the
 * countdown notices, and calls Claim. Payments are read from currency and progress from
 * dailyBonus, the model that the window and the HUD marker both follow.
 */
#include "screens/rewards/daily_bonus_window.h"

#include <chrono>
#include <memory>

#include "core/timer.h"
#include "ui/frame_timer.h"
#include "economy/coin_profit_calculator.h"
#include "engine/widgets/canvas_group.h"
#include "screens/rewards/calendar_daily_bonus.h"
#include "screens/rewards/daily_bonus_checker.h"
#include "screens/rewards/daily_bonus_item.h"
#include "screens/rewards/received_daily_bonus_item.h"
#include "screens/rewards/received_daily_bonus_window.h"
#include "screens/rewards/reward_daily_bonus.h"
#include "screens/rewards/reward_daily_bonus_display.h"
#include "screens/rewards/rewards_fixture.h"
#include "screens/timer_displays.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

// The type follows from the day number alone: day 7 is Big and the others are Small, which decides
// the template the calendar looks up for the cell.
DailyBonusConfig Day(int day, int line, std::vector<ExtendedRewardData<int>> rewards) {
    DailyBonusConfig config;
    config.Day = day;
    config.Line = line;
    config.Type = day == 7 ? DailyBonusType::Big : DailyBonusType::Small;
    config.Icon = "coins";
    config.Count = day;
    config.RewardDataCollection = std::move(rewards);
    return config;
}

// Seven days in two rows; day d pays d gems and 5 minutes of coin income.
std::vector<DailyBonusConfig> SevenDays() {
    std::vector<DailyBonusConfig> days;
    for (int day = 1; day <= 7; ++day)
        days.push_back(
            Day(day, day <= 4 ? 1 : 2, {Entry(RewardType::Gems, day), Entry(RewardType::Coins, 5)}));
    return days;
}

class DailyBonusWindowTest : public RewardsTest {
protected:
    // The received window is built before the claim panel because RewardDailyBonus takes a pointer
    // to it, and the reward and calendar exist before the window that joins them.
    DailyBonusWindowTest() {
        // One builder serves both templates, so small and big cells have the same children and
        // Marks can read either kind.
        engine::ObjectTemplate::Builder cell = [](engine::GameObject& root) {
            auto& pass = root.CreateChild("Pass");
            auto* day = root.CreateChild("Day").AddComponent<engine::Text>();
            auto* count = root.CreateChild("Count").AddComponent<engine::Text>();
            root.AddComponent<UI::DailyBonusItem>(
                UI::DailyBonusItem::Fields{DailyBonusType::Small, nullptr, nullptr, &pass, count, day});
        };
        // The templates are kept in members since the components below get raw pointers to them
        // and use them after this constructor has ended.
        _small = std::make_unique<engine::ObjectTemplate>("Small", cell);
        _big = std::make_unique<engine::ObjectTemplate>("Big", cell);
        // An empty row is enough: the calendar needs a parent for the cells, and no test looks at
        // the row itself.
        _line = std::make_unique<engine::ObjectTemplate>("Line", [](engine::GameObject&) {});
        _received = std::make_unique<engine::ObjectTemplate>("Received", [](engine::GameObject& root) {
            root.AddComponent<UI::ReceivedDailyBonusItem>(
                root.CreateChild("Icon").AddComponent<engine::Image>(),
                root.CreateChild("Text").AddComponent<engine::Text>());
        });

        engine::GameObject& receivedRoot = Object("ReceivedDailyBonusWindow");
        auto& block = receivedRoot.CreateChild("Block");
        auto* group = receivedRoot.AddComponent<engine::CanvasGroup>();
        continueButton = ButtonOn(receivedRoot, "Continue");
        watchButton = ButtonOn(receivedRoot, "WatchAds");
        receivedItems = &receivedRoot.CreateChild("Items");
        receivedWindow = receivedRoot.AddComponent<UI::ReceivedDailyBonusWindow>(
            QuelLibrary::UI::Window::Fields{"", nullptr, ButtonOn(receivedRoot, "Close")}, &block, group,
            UI::ReceivedDailyBonusWindow::Items{TextOn(receivedRoot, "Day"), _received.get(), receivedItems,
                                               continueButton, watchButton, &ads});
        // Hidden from the start, so that finding it active later proves that a claim opened it.
        receivedRoot.SetActive(false);

        engine::GameObject& root = Object("DailyBonusWindow");
        engine::GameObject& panel = root.CreateChild("Claim");
        rewardPanel = &panel.CreateChild("Reward");
        timerPanel = &panel.CreateChild("Timer");
        // The FrameTimer component owns this timer, while the text display and the claim display
        // share the pointer. That is why a test needs a Frame after moving the clock before the
        // panels switch.
        Timer* timer = &panel.AddComponent<QuelLibrary::UI::FrameTimer>()->Timer();
        auto* timerDisplay =
            timerPanel->AddComponent<UI::TimerDisplay>(timer, TextOn(*timerPanel, "Left"), "READY");
        display = panel.AddComponent<UI::RewardDailyBonusDisplay>(UI::RewardDailyBonusDisplay::Fields{
            rewardPanel, timerPanel, ImageOn(panel, "Icon"), TextOn(panel, "Count"), timer, timerDisplay});
        claimButton = ButtonOn(*rewardPanel, "ClaimButton");
        auto* reward = panel.AddComponent<UI::RewardDailyBonus>(
            UI::RewardDailyBonus::Fields{receivedWindow, display, claimButton});
        engine::GameObject& rows = root.CreateChild("Rows");
        // The map must hold both types that Day can produce, as the calendar picks a cell template
        // by type.
        calendar = root.AddComponent<UI::CalendarDailyBonus>(UI::CalendarDailyBonus::Fields{
            {{DailyBonusType::Small, _small.get()}, {DailyBonusType::Big, _big.get()}}, _line.get(), &rows});
        window = root.AddComponent<UI::DailyBonusWindow>(
            QuelLibrary::UI::Window::Fields{"daily.bonus.title", nullptr, ButtonOn(root, "Close")}, reward,
            calendar);
    }

    // Call it before claiming. A test that needs saved progress changes dailyBonus first, because
    // Init also brings an already finished calendar back to its start.
    void Init(std::vector<DailyBonusConfig> days = SevenDays()) { window->Init(state, std::move(days)); }
    // One flag per cell in calendar order, so {true, false, ...} means that day 1 alone is marked
    // as taken.
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (UI::DailyBonusItem* item : calendar->Days()) marks.push_back(item->IsPass());
        return marks;
    }
    // Taps claim and lets the received window finish its fade.
    void Claim() {
        // The click is not checked, so a claim made too early passes silently here. Callers
        // advance the clock and run a Frame first, then check the gems or the day count.
        claimButton->Click();
        for (int i = 0; i < 40; ++i) Frame();
    }

    ScriptedRewardAds ads;
    UI::ReceivedDailyBonusWindow* receivedWindow = nullptr;
    engine::GameObject* receivedItems = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* watchButton = nullptr;
    engine::GameObject* rewardPanel = nullptr;
    engine::GameObject* timerPanel = nullptr;
    UI::RewardDailyBonusDisplay* display = nullptr;
    engine::Button* claimButton = nullptr;
    UI::CalendarDailyBonus* calendar = nullptr;
    UI::DailyBonusWindow* window = nullptr;

private:
    std::unique_ptr<engine::ObjectTemplate> _small, _big, _line, _received;
};

TEST_F(DailyBonusWindowTest, ANewGameCanClaimItsFirstDayTwentyMinutesAfterTheFirstStart) {
    Init();
    EXPECT_EQ(calendar->CountDays(), 7);
    EXPECT_FALSE(rewardPanel->ActiveSelf());
    EXPECT_TRUE(timerPanel->ActiveSelf());

    // One second short of the twenty minutes; the 2 seconds added below bring it to 20:01, one
    // second past.
    fakes.clock.Advance(19min + 59s);
    rewardPanel->SetActive(true);  // even a tap that reaches the button claims nothing early
    claimButton->Click();
    // Hidden again so that the later check shows the countdown itself raising the panel, not this
    // test.
    rewardPanel->SetActive(false);
    EXPECT_EQ(currency.Gems().Value(), 0);

    fakes.clock.Advance(2s);
    Frame();  // the countdown stops and brings the claim panel up
    EXPECT_TRUE(rewardPanel->ActiveSelf());
    Claim();
    EXPECT_EQ(currency.Gems().Value(), 1);
    EXPECT_EQ(dailyBonus.DaysReceived(), 1);
    // The next wait of 480 minutes runs from the moment of the claim. The exact comparison holds
    // because the forty frames in Claim leave the fake clock where it was.
    EXPECT_EQ(dailyBonus.DateNextReceive(), fakes.clock.Now() + 480min);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_TRUE(receivedWindow->GameObject().ActiveSelf());
    // Day 1 has two rewards, gems and coins, and each gets its own item.
    EXPECT_EQ(receivedWindow->ShownItems().size(), 2u);

    // A second tap during the wait pays nothing.
    rewardPanel->SetActive(true);
    claimButton->Click();
    EXPECT_EQ(currency.Gems().Value(), 1);
    EXPECT_EQ(dailyBonus.DaysReceived(), 1);
}

TEST_F(DailyBonusWindowTest, ClaimingTheSeventhDayStartsTheCalendarAgainAtDayOne) {
    Init();
    fakes.clock.Advance(21min);
    for (int day = 1; day <= 7; ++day) {
        // The first day is already due from the 21 minutes above. Later days need 481 minutes, one
        // more than the wait that the previous claim started.
        if (day > 1) fakes.clock.Advance(481min);
        Frame();
        Claim();
    }
    EXPECT_EQ(currency.Gems().Value(), 1 + 2 + 3 + 4 + 5 + 6 + 7);
    // The day count goes back to 0 with the last claim while the running total keeps 7, so code
    // that needs the lifetime figure must not use DaysReceived.
    EXPECT_EQ(dailyBonus.DaysReceived(), 0);
    EXPECT_EQ(dailyBonus.TotalDaysReceived(), 7);
    EXPECT_EQ(Marks(), std::vector<bool>(7, false));
    const auto* reward = window->GameObject().GetComponentInChildren<UI::RewardDailyBonus>();
    ASSERT_NE(reward->Config(), nullptr);
    EXPECT_EQ(reward->Config()->Day, 1);
    // Wrapping round does not skip the wait: day 1 is on offer again but can't be claimed for
    // another 480 minutes.
    EXPECT_EQ(dailyBonus.DateNextReceive(), fakes.clock.Now() + 480min);
    EXPECT_FALSE(rewardPanel->ActiveSelf());
}

TEST_F(DailyBonusWindowTest, ThreeDaysAwayGiveExactlyOneClaimOfTheNextDay) {
    Init();
    fakes.clock.Advance(21min);
    Frame();
    Claim();
    // 72 hours hold nine waits of 8 hours, yet missed waits do not pile up and day 2 is the one
    // that gets paid.
    fakes.clock.Advance(72h);
    Frame();
    Claim();
    EXPECT_EQ(dailyBonus.DaysReceived(), 2);
    EXPECT_EQ(currency.Gems().Value(), 1 + 2);
    // This tap falls inside the wait that the day 2 claim has just started, so the count stays at
    // 2.
    claimButton->Click();
    EXPECT_EQ(dailyBonus.DaysReceived(), 2);
}

TEST_F(DailyBonusWindowTest, TheAdPaysTheShownAmountsOnceMore) {
    Init();
    fakes.clock.Advance(21min);
    Frame();
    Claim();
    const ScientificNotation firstCoins = currency.Coins().Value();
    // With zero coins the doubled amount checked below would also be zero and prove nothing.
    ASSERT_GT(firstCoins, ScientificNotation());
    // Income grows before the ad: the second payment is still the amounts shown.
    economy.factories.GetItem(1)->Upgrade(10);
    // Coins are paid as minutes of income, so working the amount out again after the upgrade would
    // give more than twice firstCoins.
    watchButton->Click();
    ASSERT_EQ(ads.Shows.size(), 1u);
    // The scripted ads keep the callback instead of running it, which lets the test choose when
    // and how often the reward arrives.
    ads.Shows[0]();
    ads.Shows[0]();  // an ad network that reports the reward twice
    // One gem from the claim and one from the ad. The repeated report would have made it 3.
    EXPECT_EQ(currency.Gems().Value(), 2);
    EXPECT_DOUBLE_EQ(currency.Coins().Value().ToDouble(), 2 * firstCoins.ToDouble());
    const auto names = analyticsSdk.Names();
    // The event is counted along with the payment, so the second report must not add another one.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Ads_Daily_Bonus"), 1);
}

TEST_F(DailyBonusWindowTest, AnAdRewardForAnEarlierOpeningPaysNothing) {
    Init();
    fakes.clock.Advance(21min);
    Frame();
    Claim();
    watchButton->Click();
    // Closes the window with the ad reward still outstanding; the frames below let the fade finish
    // and hide it.
    continueButton->Click();
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(receivedWindow->GameObject().ActiveSelf());
    fakes.clock.Advance(481min);
    Frame();
    Claim();  // day 2 opens the window again
    // This callback belongs to the day 1 opening. If it were taken for the current one, day 2's
    // gems would be paid again and the total would be 5 instead of 3.
    ads.Shows.at(0)();
    EXPECT_EQ(currency.Gems().Value(), 1 + 2);
    // The stale reward must not use up the new opening's own ad reward either.
    EXPECT_FALSE(receivedWindow->IsAdsRewardIssued());
}

TEST_F(DailyBonusWindowTest, WithNoAdReadyTheWindowStaysOpen) {
    Init();
    fakes.clock.Advance(21min);
    Frame();
    Claim();
    // Set after the claim and before the tap, because availability matters at the moment the
    // player asks for the ad.
    ads.Ready = false;
    watchButton->Click();
    EXPECT_TRUE(ads.Shows.empty());
    EXPECT_TRUE(receivedWindow->GameObject().ActiveSelf());
}

TEST_F(DailyBonusWindowTest, ASavedCountAtTheLastDayStartsAtDayOne) {
    // The model counts up to 7 and stays there when called directly. The return to 0 comes from
    // the window's side, here in Init.
    for (int i = 0; i < 7; ++i) dailyBonus.OnBonusReceived();
    ASSERT_EQ(dailyBonus.DaysReceived(), 7);
    Init();
    EXPECT_EQ(dailyBonus.DaysReceived(), 0);
    EXPECT_EQ(Marks(), std::vector<bool>(7, false));
}

// Days taken while the window was hidden (by a caller of the model, as the model-call
// autoplayer is) are what the window offers and marks when it shows again: the claim panel
// never stays on a day already paid, and the last day starts the calendar again.
TEST_F(DailyBonusWindowTest, DaysTakenWhileTheWindowWasHiddenAreShownWhenItOpens) {
    Init();
    engine::GameObject& root = window->GameObject();
    const auto* reward = root.GetComponentInChildren<UI::RewardDailyBonus>();
    fakes.clock.Advance(21min);
    // Hiding the root keeps the window from following the model call below, so what it shows
    // afterwards comes from reading the model again on activation.
    root.SetActive(false);
    dailyBonus.OnBonusReceived();
    root.SetActive(true);
    // Checked straight after activation with no Frame between, so the refresh has to happen as the
    // window becomes active.
    ASSERT_NE(reward->Config(), nullptr);
    EXPECT_EQ(reward->Config()->Day, 2);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false, false, false, false}));
    claimButton->Click();  // the wait that claim started holds for the window too
    EXPECT_EQ(dailyBonus.DaysReceived(), 1);
    EXPECT_EQ(currency.Gems().Value(), 0);

    fakes.clock.Advance(481min);
    Frame();
    Claim();
    EXPECT_EQ(dailyBonus.DaysReceived(), 2);
    EXPECT_EQ(currency.Gems().Value(), 2);  // day 2's gems, not day 1's again

    root.SetActive(false);
    // Five calls take the count from 2 to 7 without regard to the wait, as the model does not
    // refuse an early call. Showing the window then turns the 7 into 0.
    for (int day = 3; day <= 7; ++day) dailyBonus.OnBonusReceived();
    root.SetActive(true);
    EXPECT_EQ(dailyBonus.DaysReceived(), 0);
    EXPECT_EQ(reward->Config()->Day, 1);
    EXPECT_EQ(Marks(), std::vector<bool>(7, false));
}

TEST_F(DailyBonusWindowTest, TheHudMarkerFollowsTheClaimability) {
    engine::GameObject& hud = Object("Hud");
    engine::GameObject& marker = hud.CreateChild("Exclamation");
    auto* checker = hud.AddComponent<UI::DailyBonusChecker>(&marker, nullptr);
    checker->Init(dailyBonus);
    // The first wait of twenty minutes has not passed, so the marker is already hidden after Init,
    // before a frame has run.
    EXPECT_FALSE(marker.ActiveSelf());
    fakes.clock.Advance(21min);
    Frame();
    EXPECT_TRUE(marker.ActiveSelf());
    dailyBonus.OnBonusReceived();
    // The checker gets a frame after the model changes before the marker is read, as it did after
    // the clock moved.
    Frame();
    EXPECT_FALSE(marker.ActiveSelf());
}

}  // namespace
}  // namespace Game::Testing
