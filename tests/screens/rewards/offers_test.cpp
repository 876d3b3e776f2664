/*
 * Covers the daily offer from picking a pack to paying for it, and the queue that shows offers one
 * at a time. A selector draws a pack from the saved ladder step, a maker opens it in a small or
 * big window, and buying sends a request to the scripted store. The test then reports the result:
 * the processor credits a completed transaction and saves, and the window reacts to its own
 * callback. The daily offer, the currency and the purchase ledger are shared along this path, so
 * the fixture attaches them before it listens to the store.
 */
#include <chrono>

#include "rewards/daily_offer_selector.h"
#include "rewards/offer_queue.h"
#include "rewards/purchase_processor.h"
#include "screens/rewards/daily_offer_checker.h"
#include "screens/rewards/daily_offer_maker.h"
#include "screens/rewards/offer_window.h"
#include "screens/rewards/popup_selector.h"
#include "screens/rewards/rewards_fixture.h"
#include "screens/rewards/starting_offer_creator.h"
#include "ui/window_animation.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

// A store that keeps every purchase it was asked for, so a test reports on it as it likes.
class ScriptedStore final : public Platform::IStoreListener {
public:
    std::vector<Platform::StoreProduct> Products() const override { return {}; }
    const Platform::StoreProduct* FindProduct(const std::string&) const override { return nullptr; }
    void InitiatePurchase(const std::string& productId, Platform::PurchaseCallback onResult) override {
        // The callback is kept and not run, so a purchase stays under way until the test calls
        // Complete with its index.
        Requests.push_back({productId, std::move(onResult)});
    }
    void SetTransactionHandler(Platform::TransactionHandler handler) override { Handler = std::move(handler); }
    // Repeated ids are kept, which lets a test see that a transaction delivered twice is also
    // finished twice.
    void FinishTransaction(const std::string& id) override { Finished.push_back(id); }
    // A completed purchase reaches the transaction handler (under `transaction`), then the
    // purchase's own callback.
    void Complete(std::size_t request, const std::string& productId,
                  Platform::PurchaseResult result = Platform::PurchaseResult::Completed,
                  const std::string& transaction = "t0") {
        const Platform::StoreProduct product{productId, productId, "0.99"};
        // Cancelled and failed results skip the handler and reach the callback alone. For a
        // completed one the handler goes first, so the credit and the save are done before the
        // window hears of it.
        if (result == Platform::PurchaseResult::Completed && Handler) Handler({transaction, product});
        // The request stays in the list, so the same index can be reported again to imitate a
        // repeated delivery.
        Requests.at(request).second(product, result);
    }
    std::vector<std::pair<std::string, Platform::PurchaseCallback>> Requests;
    Platform::TransactionHandler Handler;
    std::vector<std::string> Finished;
};

// Every reward is 10 gems, so a pack of 4 pays 40 and the balance shows how many packs were
// credited.
OfferData Pack(const std::string& id, int rewards) {
    OfferData pack{id, "offer." + id, "offer_badge", {}};
    for (int i = 0; i < rewards; ++i) pack.Content.push_back(Entry(RewardType::Gems, 10));
    return pack;
}

// Steps 1..5; step s shows its offer ShowCountDays = 2 days and holds packs "s-a" (3 rewards)
// and "s-b" (4 rewards).
std::vector<DailyOffersConfig> Ladder() {
    // Step 2, for example, offers "2-a" with 3 rewards and "2-b" with 4. The number in front lets
    // a test read the step from the product id.
    std::vector<DailyOffersConfig> ladder;
    for (int step = 1; step <= 5; ++step)
        ladder.push_back(
            {step, 2, {Pack(std::to_string(step) + "-a", 3), Pack(std::to_string(step) + "-b", 4)}});
    return ladder;
}

// A maker that records when it was opened and closes when told (or at once).
class RecordingMaker final : public IOfferMaker {
public:
    RecordingMaker(std::string name, std::vector<std::string>& log, bool wants = true,
                   bool closesAtOnce = false)
        : _name(std::move(name)), _log(&log), _wants(wants), _closesAtOnce(closesAtOnce) {}
    bool TryMakeOffer() override {
        // Asking and opening are logged apart, so a test can tell a maker that was refused from
        // one that was never asked.
        _log->push_back("ask " + _name);
        return _wants;
    }
    void Open() override {
        _log->push_back("open " + _name);
        // Raises Closed while Open is still running, so the queue has to cope with a maker that
        // ends before its own call returns.
        if (_closesAtOnce) Closed.Invoke();
    }
    void Close() { Closed.Invoke(); }

private:
    std::string _name;
    std::vector<std::string>* _log;
    bool _wants;
    bool _closesAtOnce;
};

class OffersTest : public RewardsTest {
protected:
    OffersTest() {
        PurchaseCatalogue catalogue;
        // Puts the packs of the five steps into one list of ten, so the processor can find the
        // content of a bought pack whatever step the offer is on by then.
        for (const DailyOffersConfig& step : Ladder())
            catalogue.DailyOffers.insert(catalogue.DailyOffers.end(), step.Offers.begin(), step.Offers.end());
        processor.Attach({&ledger, &currency, &economy.factories, &economy.knowledges, &economy.researches, &boosters,
                          &dailyOffer,
                          [this] {
                              // Copies the models at the moment of saving. A test can then tell
                              // whether the gems, the step and the bought mark were in place when
                              // the save ran or changed after it.
                              ++saves;
                              savedOffer = dailyOffer.GetData();
                              savedGems = currency.Gems().Value();
                              return true;
                          }},
                         catalogue);
        processor.Listen(store);
    }
    UI::OfferWindow* MakeWindow(const std::string& name) {
        engine::GameObject& root = WindowRoot(name);
        auto* window = root.AddComponent<UI::OfferWindow>(
            UI::OfferWindow::Fields{&_line, &root.CreateChild("Lines"), nullptr, ImageOn(root, "Icon"),
                                    ButtonOn(root, "Buy"), nullptr, nullptr, {}});
        // The window gets the same store and processor as the fixture, so a press on Buy and the
        // later completion meet in one ledger.
        window->Construct(state, &store, &processor);
        return window;
    }

    ScriptedStore store;
    PurchaseLedger ledger;
    PurchaseProcessor processor;
    // What the last save held of the daily offer and the gems.
    Data::DailyOfferSavedData savedOffer;
    int savedGems = 0;
    std::vector<std::string> log;

private:
    engine::ObjectTemplate _line = RewardLineTemplate();
};

TEST_F(OffersTest, TheQueueShowsMakersOneAfterAnother) {
    RecordingMaker first("first", log), empty("empty", log, true, true), last("last", log);
    // Declared after the makers, so it is destroyed before the makers it was given.
    OfferQueue queue;
    queue.Add(first);
    queue.Add(empty);
    queue.Add(last);
    // The first maker opens on being added because nothing else is showing; the other two wait. No
    // "ask" appears in the log, as the queue does not question its makers.
    EXPECT_EQ(log, (std::vector<std::string>{"open first"}));
    // One close brings up two makers: "empty" opens and ends at once, which leads straight on to
    // "last".
    first.Close();
    EXPECT_EQ(log, (std::vector<std::string>{"open first", "open empty", "open last"}));
    last.Close();
    EXPECT_EQ(queue.Current(), nullptr);
}

TEST_F(OffersTest, NothingIsOfferedWhileTheTutorialIsNeeded) {
    RecordingMaker daily("daily", log), offline("offline", log), chest("chest", log, false);
    StateTutorial tutorial(Data::TutorialSavedData{true, 0});
    auto* creator = Object("Offers").AddComponent<UI::StartingOfferCreator>();
    // The makers would agree to an offer, so an empty log shows that the tutorial stops them from
    // even being asked.
    creator->Construct(tutorial, {&daily, &offline, &chest});
    Frame();
    EXPECT_TRUE(log.empty());

    auto* afterTutorial = Object("Offers2").AddComponent<UI::StartingOfferCreator>();
    // The null entry stands for a missing maker and has to be passed over without stopping the
    // ones after it.
    afterTutorial->Construct(stateTutorial, {&daily, nullptr, &offline, &chest});
    Frame();
    // A second frame must not ask again; each name is in the log once.
    Frame();
    // The first willing maker opens before the next is asked, while "offline" agrees and waits its
    // turn. "chest" refuses and is not queued.
    EXPECT_EQ(log, (std::vector<std::string>{"ask daily", "open daily", "ask offline", "ask chest"}));
    daily.Close();
    EXPECT_EQ(log.back(), "open offline");
}

TEST_F(OffersTest, TheLadderStepsDownAfterTooManyDaysWithoutAPurchase) {
    // Saved at step 3 with a 2 that reaches the step's ShowCountDays of 2, so building the
    // selector moves the offer down to step 2.
    DailyOffer offer(session, Data::DailyOfferSavedData{3, 2, 0, false, false});
    DailyOfferSelector selector(session, offer, Ladder(), fakes.random);
    // The step is reconsidered for a new day, so the test first makes sure that the session counts
    // as the first of its day.
    ASSERT_TRUE(session.IsFirstForCurrentDay());
    EXPECT_EQ(offer.Step(), 2);
    EXPECT_EQ(offer.CountImpression(), 0);
    EXPECT_EQ(selector.GetOffer().ProductId, "2-a");
}

TEST_F(OffersTest, StepOneIsNeverLeftDownwardsAndAnUnknownStepIsTheLastOne) {
    // The 40 is far above the limit of 2, but there is no step below 1 to go to.
    DailyOffer bottom(session, Data::DailyOfferSavedData{1, 40, 0, false, false});
    DailyOfferSelector atBottom(session, bottom, Ladder(), fakes.random);
    EXPECT_EQ(bottom.Step(), 1);

    // The ladder has no step 9, as after a config that became shorter, so the offer takes the last
    // one, 5.
    DailyOffer unknown(session, Data::DailyOfferSavedData{9, 1, 0, false, false});
    DailyOfferSelector atUnknown(session, unknown, Ladder(), fakes.random);
    EXPECT_EQ(unknown.Step(), 5);
    EXPECT_EQ(unknown.CountImpression(), 0);
}

TEST_F(OffersTest, BuyingTheDailyOfferStepsUpCreditsOnceAndSaves) {
    // Pushed before the selector exists, so it is ready for the draw: index 1 of step 2 is "2-b".
    fakes.random.PushInt(1);
    DailyOfferSelector selector(session, dailyOffer, Ladder(), fakes.random);
    ASSERT_EQ(selector.GetOffer().ProductId, "2-b");
    engine::GameObject& hud = Object("Hud");
    auto* hudButton = ButtonOn(hud, "DailyOffer");
    auto* popup = hud.AddComponent<UI::PopupSelector>(MakeWindow("Small"), MakeWindow("Big"));
    auto* maker = hud.AddComponent<UI::DailyOfferMaker>(popup, hudButton);
    maker->Construct(dailyOffer, selector);
    auto* checker = hud.AddComponent<UI::DailyOfferChecker>(&hudButton->GameObject());
    checker->Construct(session, dailyOffer, selector);

    ASSERT_TRUE(maker->TryMakeOffer());
    int closed = 0;
    auto counting = maker->Closed.Subscribe([&closed] { ++closed; });
    maker->Open();
    // The impression is counted on opening, and that is what makes the maker refuse for the rest
    // of the day.
    EXPECT_EQ(dailyOffer.CountImpression(), 1);
    EXPECT_FALSE(maker->TryMakeOffer());  // shown today
    ASSERT_EQ(store.Requests.size(), 0u);
    auto windows = app.FindObjectsOfType<UI::OfferWindow>();
    UI::OfferWindow* shown = nullptr;
    for (auto* window : windows)
        if (window->GameObject().ActiveSelf()) shown = window;
    ASSERT_NE(shown, nullptr);
    // The popup chooses the window by the size of the pack; the 4 rewards of "2-b" go to the big
    // one.
    EXPECT_EQ(shown->GameObject().Name(), "Big");
    EXPECT_EQ(shown->Items().size(), 4u);

    shown->Buy();
    shown->Buy();
    ASSERT_EQ(store.Requests.size(), 1u) << "a press while the purchase is under way waits";
    // The product is not in the catalogue, so nothing is credited. Its id is also missing from the
    // finished list checked below, and the real completion after it still pays.
    store.Complete(0, "some-other-product", Platform::PurchaseResult::Completed, "t-other");
    EXPECT_EQ(currency.Gems().Value(), 0);
    store.Complete(0, "2-b");
    // The same transaction id as the line above, so the ledger knows it and the gems stay at 40
    // instead of 80. It still has to be finished again, or the store would keep it open.
    store.Complete(0, "2-b");
    EXPECT_EQ(currency.Gems().Value(), 40);
    EXPECT_EQ(saves, 1) << "the pack, its bought mark and its step in one save";
    EXPECT_EQ(savedGems, 40);
    EXPECT_EQ(savedOffer.Step, 3);
    EXPECT_TRUE(savedOffer.IsReceived) << "killed after that save, the offer cannot be bought again today";
    EXPECT_EQ(store.Finished, (std::vector<std::string>{"t0", "t0"})) << "finished after the save, and again";
    EXPECT_EQ(dailyOffer.Step(), 3);
    EXPECT_TRUE(dailyOffer.IsReceived());
    EXPECT_FALSE(hudButton->GameObject().ActiveSelf());
    // Two completions of the bought pack must not report the maker closed twice, as the queue
    // would take that as the end of another offer.
    EXPECT_EQ(closed, 1);

    // The next day brings a new pack from the new step and the button back.
    fakes.clock.Advance(24h);
    Frame();
    EXPECT_TRUE(hudButton->GameObject().ActiveSelf());
    EXPECT_FALSE(dailyOffer.IsReceived());
    // The draw is not scripted this time, so the test compares just the step in the id and accepts
    // either pack.
    EXPECT_EQ(selector.GetOffer().ProductId.substr(0, 1), "3");
}

TEST_F(OffersTest, ACancelledPurchaseCreditsNothingAndTheOfferStays) {
    UI::OfferWindow* window = MakeWindow("Small");
    // Opened directly with a pack, without a selector or a maker, so the test is about the window
    // and the purchase alone.
    window->Open(Pack("1-a", 3));
    window->Buy();
    store.Complete(0, "1-a", Platform::PurchaseResult::Cancelled);
    // Reported on the same request as the cancellation; neither result reaches the transaction
    // handler, so there is no credit and no save.
    store.Complete(0, "1-a", Platform::PurchaseResult::Failed);
    EXPECT_EQ(currency.Gems().Value(), 0);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(window->GameObject().ActiveSelf());
}

TEST_F(OffersTest, ACompletionAfterTheWindowClosedPaysThePackItWasBoughtFromOnce) {
    UI::OfferWindow* window = MakeWindow("Small");
    window->Open(Pack("1-a", 3));
    window->Buy();
    window->WindowAnimation().Close();
    // The window now holds a pack worth 10 gems while request 0 is still for the one worth 30.
    // Paying by what the window shows would give 10.
    window->Open(Pack("1-b", 1));  // opened again for another pack meanwhile
    store.Complete(0, "1-a");
    // Repeats transaction "t0", which the ledger has already credited, so the sum stays at 30 with
    // one save.
    store.Complete(0, "1-a");
    EXPECT_EQ(currency.Gems().Value(), 30);
    EXPECT_EQ(saves, 1);
    // The pack now on offer is still for sale, and stays open.
    EXPECT_TRUE(window->GameObject().ActiveSelf());
    window->Buy();
    // This is the second request, hence index 1. It needs its own transaction id, because "t0"
    // would be taken for a repeat and pay nothing; with "t1" the 30 gems become 40.
    store.Complete(1, "1-b", Platform::PurchaseResult::Completed, "t1");
    EXPECT_EQ(currency.Gems().Value(), 40);
}

TEST_F(OffersTest, TheAutomaticPopUpComesOnlyInTheFirstMinute) {
    DailyOfferSelector selector(session, dailyOffer, Ladder(), fakes.random);
    engine::GameObject& hud = Object("Hud");
    auto* popup = hud.AddComponent<UI::PopupSelector>(MakeWindow("Small"), MakeWindow("Big"));
    // No HUD button is given here, and the maker must accept the null.
    auto* maker = hud.AddComponent<UI::DailyOfferMaker>(popup, nullptr);
    maker->Construct(dailyOffer, selector);
    // One second past the minute. The offer has been neither shown nor bought, so the time since
    // the session began is what makes the maker refuse.
    fakes.clock.Advance(61s);
    EXPECT_FALSE(maker->TryMakeOffer());
}

}  // namespace
}  // namespace Game::Testing
