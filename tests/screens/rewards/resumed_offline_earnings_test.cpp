/*
 * Checks how pauses of a running game turn into offline earnings offered through the window and
 * the offer queue. Suspend plays one pause: it pauses the application, records the save time,
 * moves the clock and resumes, upon which the offer is made or grown. Take then collects whatever
 * offer is shown and returns the seconds it covered, so a test can compare time paid with time
 * away. After a payment both the window and the queue must be empty.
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
        // The three null fields are the explanation text, the price text and the ad event; the
        // window has to work without them, and payment here goes through the take button.
        window = root.AddComponent<UI::OfflineEarningsWindow>(UI::OfflineEarningsWindow::Fields{
            ImageOn(root, "Bar"), TextOn(root, "Current"), TextOn(root, "Max"), TextOn(root, "Coins"),
            TextOn(root, "Research"), TextOn(root, "Knowledge"), nullptr, nullptr, nullptr,
            ButtonOn(root, "Triple"), take, 20, nullptr});
        window->Construct(state);
        earnings = std::make_unique<OfflineEarnings>(fakes.clock, economy.factories, economy.knowledges,
                                                     economy.researches.ResearchLevel(), pending, *window);
        resumed = Object("Resumed").AddComponent<UI::ResumedOfflineEarnings>();
        resumed->Construct(state, *earnings, queue);
    }
    // The host pauses (the game saves) and resumes `away` later.
    void Suspend(TimeSpan away) {
        app.Pause(true);
        // Stands for the save made at the pause. The fixture's state returns this member through a
        // callback, so it must hold the time from before the clock moves.
        dateSaved = Game::Platform::ToFileTime(fakes.clock.Now());
        fakes.clock.Advance(away);
        app.Pause(false);
    }
    // Taps the take button when an offer is shown; the seconds it paid.
    double Take() {
        // No offer counts as zero seconds paid, so callers may call this after a pause too short
        // to earn anything.
        if (window->Offer() == nullptr) return 0;
        // Read before the click, because taking the offer clears it and Offer() is null
        // afterwards.
        const double seconds = window->Offer()->TotalSeconds;
        take->Click();
        return seconds;
    }

    OfferQueue queue;
    engine::Button* take = nullptr;
    UI::OfflineEarningsWindow* window = nullptr;
    PendingOfflineEarnings pending;
    std::unique_ptr<OfflineEarnings> earnings;
    UI::ResumedOfflineEarnings* resumed = nullptr;
};

TEST_F(ResumedOfflineEarningsTest, APauseOfAMinuteOrMoreIsOfferedThroughTheWindow) {
    Suspend(10min);
    ASSERT_NE(window->Offer(), nullptr);
    EXPECT_DOUBLE_EQ(window->Offer()->TotalSeconds, 600);
    const double offered = window->Offer()->Coins.ToDouble();
    take->Click();
    EXPECT_DOUBLE_EQ(currency.Coins().Value().ToDouble(), offered);
    EXPECT_EQ(queue.Current(), nullptr);
}

TEST_F(ResumedOfflineEarningsTest, AShortPauseOffersNothingAndALongOneIsCapped) {
    Suspend(59s);
    EXPECT_EQ(window->Offer(), nullptr);
    EXPECT_EQ(queue.Current(), nullptr);
    // 5 h is 18,000 s, cut to the cap of 7200 s.
    Suspend(5h);
    ASSERT_NE(window->Offer(), nullptr);
    EXPECT_DOUBLE_EQ(window->Offer()->TotalSeconds, 7200);
}

TEST_F(ResumedOfflineEarningsTest, PausesWhileAnOfferWaitsGrowThatOneOffer) {
    Suspend(2min);
    Suspend(3min);
    ASSERT_NE(window->Offer(), nullptr);
    // 120 s + 180 s: the second pause extends the waiting offer instead of queueing another, which
    // the empty queue after one take confirms.
    EXPECT_DOUBLE_EQ(window->Offer()->TotalSeconds, 300);
    take->Click();
    EXPECT_EQ(window->Offer(), nullptr) << "one offer, taken";
    EXPECT_EQ(queue.Current(), nullptr);
    EXPECT_EQ(queue.QueuedCount(), 0u);
}

// Every stretch away is paid at most once, whatever the pattern of pauses and takes: the
// seconds paid never exceed the time away. (Ten pauses of 61 s then two hours, with nothing
// taken in between, once paid 86,400 s for 7,810 s away.)
TEST_F(ResumedOfflineEarningsTest, TheSecondsPaidNeverExceedTheTimeAway) {
    struct Step {
        TimeSpan away;
        bool takeAfter;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        double paid;
    };
    std::vector<Step> tenShortThenLong(10, Step{61s, false});
    tenShortThenLong.push_back({2h, false});
    std::vector<Step> eachTaken(10, Step{61s, true});
    eachTaken.push_back({2h, true});
    // The cap applies to one offer, and taking it starts a new one. In the late-taken case two 3 h
    // pauses share an offer capped at 7200 s, then 5400 + 1800 s fill a second, giving 14,400 s.
    // Pauses under a minute are not added up: 59 + 30 + 59 s pay 0.
    for (const Case& c : {Case{"ten 61 s pauses then two hours", tenShortThenLong, 7200},
                          Case{"each pause taken at once", eachTaken, 610 + 7200},
                          Case{"short pauses add nothing", {{59s, false}, {30s, false}, {59s, true}}, 0},
                          Case{"long pauses, the first taken late",
                               {{3h, false}, {3h, true}, {90min, false}, {30min, true}}, 7200 + 7200},
                          Case{"taken between two long ones", {{1h, true}, {1h, false}}, 7200}}) {
        SCOPED_TRACE(c.name);
        double away = 0;
        double paid = 0;
        for (const Step& step : c.steps) {
            Suspend(step.away);
            away += std::chrono::duration<double>(step.away).count();
            if (step.takeAfter) paid += Take();
        }
        // Collects what the steps left untaken; without it, cases whose last step does not take
        // would miss their final offer.
        paid += Take();
        EXPECT_LE(paid, away);
        EXPECT_DOUBLE_EQ(paid, c.paid);
        EXPECT_EQ(window->Offer(), nullptr);
        EXPECT_EQ(queue.Current(), nullptr);
    }
}

}  // namespace
}  // namespace Game::Testing
