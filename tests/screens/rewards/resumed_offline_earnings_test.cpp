/*
 * Checks that time spent suspended becomes an offline earnings offer once the app resumes. Suspend
 * pauses the app, stamps the save date, moves the fake clock and resumes; the resulting offers
 * pass through one queue to the window. Pressing the take button pays the shown offer and makes
 * room for the next.
 */
#include "screens/rewards/resumed_offline_earnings.h"

#include <chrono>

#include "rewards/offer_queue.h"
#include "screens/rewards/offline_earnings_window.h"
#include "screens/rewards/rewards_fixture.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

class ResumedOfflineEarningsTest : public RewardsTest {
protected:
    ResumedOfflineEarningsTest() {
        engine::GameObject& root = WindowRoot("OfflineEarningsWindow");
        take = ButtonOn(root, "Take");
        window = root.AddComponent<UI::OfflineEarningsWindow>(UI::OfflineEarningsWindow::Fields{
            ImageOn(root, "Bar"), TextOn(root, "Current"), TextOn(root, "Max"), TextOn(root, "Coins"),
            TextOn(root, "Research"), TextOn(root, "Knowledge"), nullptr, nullptr, nullptr,
            ButtonOn(root, "Triple"), take, 20});
        window->Construct(state);
        resumed = Object("Resumed").AddComponent<UI::ResumedOfflineEarnings>();
        resumed->Construct(state, *window, queue);
    }
    // The host pauses (the game saves) and resumes `away` later.
    void Suspend(TimeSpan away) {
        app.Pause(true);
        // Stamped before the clock moves, so the state reports the moment of the pause. Stamped
        // afterwards, it would equal the resume time and leave no time away.
        dateSaved = Platform::ToFileTime(fakes.clock.Now());
        fakes.clock.Set(fakes.clock.Now() + away);
        app.Pause(false);
    }

    OfferQueue queue;
    engine::Button* take = nullptr;
    UI::OfflineEarningsWindow* window = nullptr;
    UI::ResumedOfflineEarnings* resumed = nullptr;
};

TEST_F(ResumedOfflineEarningsTest, APauseOfAMinuteOrMoreIsOfferedThroughTheWindow) {
    Suspend(10min);
    ASSERT_NE(window->Offer(), nullptr);
    EXPECT_DOUBLE_EQ(window->Offer()->TotalSeconds, 600);
    // Read before the click, because taking the offer ends it and Offer() may then be null.
    const double offered = AsDouble(window->Offer()->Coins);
    take->Click();
    EXPECT_DOUBLE_EQ(AsDouble(currency.Coins().Value()), offered);
    EXPECT_EQ(queue.Current(), nullptr);
}

// 59 seconds fall just short of a minute. Five hours are 18000 seconds, of which 7200, or two
// hours, are offered.
TEST_F(ResumedOfflineEarningsTest, AShortPauseOffersNothingAndALongOneIsCapped) {
    Suspend(59s);
    EXPECT_EQ(window->Offer(), nullptr);
    EXPECT_EQ(queue.Current(), nullptr);
    Suspend(5h);
    ASSERT_NE(window->Offer(), nullptr);
    EXPECT_DOUBLE_EQ(window->Offer()->TotalSeconds, 7200);
}

// The pauses are not merged into 300 seconds: the 120 second offer stays in the window until it is
// taken, and then the 180 second one replaces it.
TEST_F(ResumedOfflineEarningsTest, TwoPausesWhileTheWindowIsOpenAreOfferedOneAfterTheOther) {
    Suspend(2min);
    Suspend(3min);
    ASSERT_NE(window->Offer(), nullptr);
    EXPECT_DOUBLE_EQ(window->Offer()->TotalSeconds, 120);
    take->Click();
    ASSERT_NE(window->Offer(), nullptr);
    EXPECT_DOUBLE_EQ(window->Offer()->TotalSeconds, 180);
    take->Click();
    EXPECT_EQ(window->Offer(), nullptr);
}

}  // namespace
}  // namespace Game::Testing
