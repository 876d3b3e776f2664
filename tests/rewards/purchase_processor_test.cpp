/*
 * Tests that a store transaction is credited once and finished with the store afterwards, even
 * when it arrives while no game is loaded. The fake store pushes transactions into the processor,
 * which uses the attached game to credit the currency, record the id in the ledger and save.
 * Between games the processor holds transactions and delivers them at the next Attach.
 */
#include "rewards/purchase_processor.h"

#include <gtest/gtest.h>

#include "economy/economy_fixture.h"
#include "support/fake_clock.h"

namespace Game {
namespace {

// A store that hands over what a test tells it to and remembers what was finished.
class HandingStore final : public Platform::IStoreListener {
public:
    // The product queries and purchase calls are empty, because the tests only push finished
    // transactions through the handler.
    std::vector<Platform::StoreProduct> Products() const override { return {}; }
    const Platform::StoreProduct* FindProduct(const std::string&) const override { return nullptr; }
    void InitiatePurchase(const std::string&, Platform::PurchaseCallback) override {}
    void SetTransactionHandler(Platform::TransactionHandler handler) override { handler_ = std::move(handler); }
    void FinishTransaction(const std::string& id) override { finished.push_back(id); }
    // Needs the processor to be listening already, since the handler is set then.
    void Hand(const std::string& id, const std::string& product = "gems_100") { handler_({id, {product, {}, {}}}); }

    std::vector<std::string> finished;

private:
    Platform::TransactionHandler handler_;
};

// One loaded game: a wallet, a ledger and a save that writes (or fails) as told.
struct LoadedGame {
    // The clock is declared before the boosters, which are constructed with it.
    Testing::FakeClock clock;
    Testing::SmallEconomy economy;
    GameCurrency currency{Data::GameCurrencySavedData{}};
    BoosterCollection boosters{Data::BoosterCollectionSavedData{}, clock};
    PurchaseLedger ledger;
    bool saveWrites = true;
    int saves = 0;

    // The result points into this object, so the object must outlive the attachment or be detached
    // first.
    PurchaseGame Game() {
        return {&ledger, &currency, &economy.factories, &economy.knowledges, &economy.researches, &boosters, nullptr,
                [this] {
                    // Attempts are counted, including those that report failure.
                    ++saves;
                    return saveWrites;
                }};
    }
};

PurchaseCatalogue Catalogue() { return {{{"gems_100", 100, "gems"}}, {}, {}}; }

TEST(PurchaseProcessorTest, ATransactionArrivingBetweenTwoGamesIsCreditedToTheNextOne) {
    HandingStore store;
    PurchaseProcessor processor;
    processor.Listen(store);
    {
        LoadedGame first;
        processor.Attach(first.Game(), Catalogue());
        // Detaching comes before the end of the scope, because the processor would otherwise keep
        // pointers into a destroyed game.
        processor.Detach();  // the scene reloads after a prestige reset
    }
    store.Hand("t1");
    EXPECT_EQ(processor.WaitingCount(), 1u);
    store.Hand("t1");
    EXPECT_EQ(processor.WaitingCount(), 1u) << "a repeat waits once";
    EXPECT_TRUE(store.finished.empty()) << "nothing is finished before a save holds it";
    LoadedGame next;
    // Attaching delivers the waiting transaction at once: the gems are credited, the game is saved
    // and only then is the store told it is finished.
    processor.Attach(next.Game(), Catalogue());
    EXPECT_EQ(next.currency.Gems().Value(), 100);
    EXPECT_EQ(next.saves, 1);
    EXPECT_EQ(store.finished, (std::vector<std::string>{"t1"}));
}

TEST(PurchaseProcessorTest, ASaveThatFailedLeavesTheTransactionWithTheStoreAndAnUnknownProductIsNotTaken) {
    HandingStore store;
    PurchaseProcessor processor;
    LoadedGame game;
    game.saveWrites = false;
    // Here the game is attached before listening starts, the reverse of the test above; either
    // order has to work.
    processor.Attach(game.Game(), Catalogue());
    processor.Listen(store);
    store.Hand("t1");
    EXPECT_EQ(game.currency.Gems().Value(), 100);
    EXPECT_TRUE(store.finished.empty()) << "not written: the store hands it over again at the next start";
    store.Hand("t1");
    EXPECT_EQ(game.currency.Gems().Value(), 100) << "this run remembers it";
    store.Hand("t2", "unknown_product");
    // The unknown product leaves no ledger entry and is not finished, so the store still holds it.
    EXPECT_EQ(game.ledger.GetData().size(), 1u);
    EXPECT_EQ(store.finished, (std::vector<std::string>{"t1"})) << "the repeat finds it recorded";
}

}  // namespace
}  // namespace Game
