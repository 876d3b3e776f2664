/*
 * Follows the free daily chest through its window, the chest on the screen and the automatic offer
 * at the first session of a day. The selector loads a chest into the window, and invoking watched
 * plays the part of a finished ad. That pays the chest, moves to the next one, closes the window
 * and hides the screen chest until the calendar day changes. Offers share the same state and leave
 * a marker in the preferences, which is how a later start knows that today's offer was made.
 */
#include <chrono>

#include "rewards/free_daily_chest_config.h"
#include "screens/rewards/free_chest_offer_first_daily_session.h"
#include "screens/rewards/free_daily_chest_checker.h"
#include "screens/rewards/free_daily_chest_selector.h"
#include "screens/rewards/free_daily_chest_window.h"
#include "screens/rewards/rewards_fixture.h"
#include "ui/window_queue.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

// Chest n pays n gems.
std::vector<FreeDailyChestConfig> Chests(int count) {
    // Ids start at 1 to match the day count of a new game, and the gem amount equals the id, so
    // the total tells which chests were paid.
    std::vector<FreeDailyChestConfig> chests;
    for (int id = 1; id <= count; ++id)
        chests.push_back({"chest", id, {Entry(RewardType::Gems, id), Entry(RewardType::Coins, 5)}});
    return chests;
}

class FreeDailyChestTest : public RewardsTest {
protected:
    FreeDailyChestTest() {
        engine::GameObject& root = WindowRoot("FreeDailyChestWindow");
        // The window receives the addresses of _line and watched. Both are members and exist
        // before this constructor body runs, so the pointers are good for the whole test.
        window = root.AddComponent<UI::FreeDailyChestWindow>(UI::FreeDailyChestWindow::Fields{
            &_line, &root.CreateChild("Lines"), ImageOn(root, "Icon"), &watched});
        window->Construct(state);
        engine::GameObject& screen = Object("Screen");
        chest = &screen.CreateChild("Chest");
        checker = screen.AddComponent<UI::FreeDailyChestChecker>(chest);
        selector = screen.AddComponent<UI::FreeDailyChestSelector>(window, checker);
        // Comes last because the selector works through the window and the checker, which must
        // already be in place when the first chest is loaded.
        selector->Init(state, Chests(7));
    }
    // Opens the chest window and watches the ad to the end.
    void TakeChest() {
        // Opening has to come before the ad result, since the reward belongs to an opened window.
        // Nothing is checked here, so a test can also use it on a day whose chest is gone.
        window->WindowAnimation().Open();
        watched.Invoke();
    }
    // Builds a new object on the same preferences and clock, so two calls behave like two starts
    // of the game.
    UI::FreeChestOfferFirstDailySession Offer() {
        return UI::FreeChestOfferFirstDailySession(state, windowQueue, window->WindowAnimation(),
                                                   fakes.preferences, fakes.clock);
    }

    Event<> watched;
    UI::FreeDailyChestWindow* window = nullptr;
    engine::GameObject* chest = nullptr;
    UI::FreeDailyChestChecker* checker = nullptr;
    UI::FreeDailyChestSelector* selector = nullptr;
    QuelLibrary::UI::WindowQueue windowQueue;

private:
    engine::ObjectTemplate _line = RewardLineTemplate();
};

TEST_F(FreeDailyChestTest, ANewGameShowsTheFirstChestAtOnce) {
    // Unlike the daily bonus, there is no first wait: the chest is there before a frame has run.
    EXPECT_TRUE(chest->ActiveSelf());
    EXPECT_EQ(selector->Selected()->Id, 1);
    window->WindowAnimation().Open();
    EXPECT_EQ(window->Items().size(), 2u);
    EXPECT_EQ(analyticsSdk.Names(), (std::vector<std::string>{"Win_Open_Free_Daily_Chest"}));
}

TEST_F(FreeDailyChestTest, TheAdPaysTheShownChestOnceAndTheNextChestIsLoaded) {
    TakeChest();
    // Chest 2 is already selected by now, so paying here would bring the gems to 3 instead of
    // leaving them at 1.
    watched.Invoke();  // a second reward pays nothing
    EXPECT_EQ(currency.Gems().Value(), 1);
    EXPECT_EQ(freeDailyChest.Day(), 2);
    EXPECT_EQ(selector->Selected()->Id, 2);
    EXPECT_FALSE(chest->ActiveSelf());
    EXPECT_FALSE(window->GameObject().ActiveSelf());
    // The same day the window pays nothing, even if an ad reward reaches it.
    TakeChest();
    EXPECT_EQ(currency.Gems().Value(), 1);
}

TEST_F(FreeDailyChestTest, PastTheLastChestEveryDayGetsTheFirstOne) {
    // Turns 1 to 7 pay chests 1 to 7, which is 28 gems, and turn 8 pays chest 1 again for 29.
    for (int day = 1; day <= 8; ++day) {
        TakeChest();
        fakes.clock.Advance(24h);
        Frame();
    }
    EXPECT_EQ(freeDailyChest.Day(), 9);
    // Past the end the choice does not cycle: day 9 gives chest 1 again, where counting round
    // seven chests would give chest 2.
    EXPECT_EQ(selector->Selected()->Id, 1);
    EXPECT_EQ(currency.Gems().Value(), 1 + 2 + 3 + 4 + 5 + 6 + 7 + 1);
}

TEST_F(FreeDailyChestTest, TheScreenChestComesBackAfterMidnight) {
    // 23:59 local time (UTC+3) on the fake clock's day.
    fakes.clock.Set(fakes.clock.Today() + 23h + 59min);
    TakeChest();
    Frame();
    EXPECT_FALSE(chest->ActiveSelf());
    // Two minutes lead to 00:01 of the next day. The chest returns on the change of the local date
    // and not after a full 24 hours.
    fakes.clock.Advance(2min);
    Frame();
    EXPECT_TRUE(chest->ActiveSelf());
}

TEST_F(FreeDailyChestTest, TwoStartsOnOneDayQueueTheChestOnce) {
    auto first = Offer();
    ASSERT_TRUE(first.TryMakeOffer());
    first.Open();
    // The offer opens its window through the queue, so the window must be the current one there as
    // well as active.
    EXPECT_EQ(windowQueue.CurrentWindow(), &window->WindowAnimation());
    EXPECT_TRUE(window->GameObject().ActiveSelf());
    int closed = 0;
    auto counting = first.Closed.Subscribe([&closed] { ++closed; });
    // Closing the window itself, not the offer, has to raise the offer's Closed event once.
    window->WindowAnimation().Close();
    EXPECT_EQ(closed, 1);

    // The new object knows about the first offer through the shared preferences alone, and a day
    // later the same marker no longer counts.
    auto second = Offer();
    EXPECT_FALSE(second.TryMakeOffer());
    fakes.clock.Advance(24h);
    EXPECT_TRUE(Offer().TryMakeOffer());
}

TEST_F(FreeDailyChestTest, NoOfferDuringTheTutorialOrAfterTheChestWasTakenAndNoMarkerWritten) {
    StateTutorial tutorial(Data::TutorialSavedData{true, 0});
    // Uses the fixture's own models with the local tutorial put in, so the chest is still untaken
    // and the tutorial is the reason for the refusal.
    UI::RewardGameState inTutorial{currency,
                                   economy.factories,
                                   economy.knowledges,
                                   economy.researches,
                                   boosters,
                                   dailyBonus,
                                   freeDailyChest,
                                   dailyOffer,
                                   session,
                                   tutorial,
                                   prestige,
                                   firstUpgradedFactories,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    UI::FreeChestOfferFirstDailySession duringTutorial(inTutorial, windowQueue, window->WindowAnimation(),
                                                       fakes.preferences, fakes.clock);
    EXPECT_FALSE(duringTutorial.TryMakeOffer());
    // A refusal must not leave the marker, or the chest would count as offered today and could not
    // be offered once the tutorial is over.
    EXPECT_FALSE(fakes.preferences.HasKey("FirstDailySession"));

    // Taking the chest from the window is a second reason to refuse, and it leaves no marker
    // either.
    TakeChest();
    EXPECT_FALSE(Offer().TryMakeOffer());
    EXPECT_FALSE(fakes.preferences.HasKey("FirstDailySession"));
}

TEST_F(FreeDailyChestTest, AMarkerThatIsNotANumberCountsAsNoOfferToday) {
    fakes.preferences.SetString("FirstDailySession", "yesterday");
    EXPECT_TRUE(Offer().TryMakeOffer());
    // The bad text is replaced by the file time of today's start as a decimal string. TryMakeOffer
    // alone writes it, as Open is not called here.
    EXPECT_EQ(fakes.preferences.GetString("FirstDailySession"),
              std::to_string(Game::Platform::ToFileTime(fakes.clock.Today())));
}

}  // namespace
}  // namespace Game::Testing
