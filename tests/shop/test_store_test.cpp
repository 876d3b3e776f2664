#include <gtest/gtest.h>

#include "boosters/booster_collection.h"
#include "core/game_currency.h"
#include "economy/economy_fixture.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "rewards/purchase_processor.h"
#include "shop/test_store.h"
#include "support/fake_services.h"

namespace Game::Testing {
namespace {

// One start of the game on a data folder that outlives it: the TEST STORE reads its file, the
// purchase processor credits to a game loaded from `save`, and the game's save writes `save`.
struct Start {
    struct Save {
        int gems = 0;
        Data::PurchasesSavedData purchases;
    };

    Start(FakeServices& fakes, Save& save, Purchasing::TestStoreBehaviour behaviour = Purchasing::TestStoreBehaviour::Complete)
        : services(fakes.Services()), boosters(Data::BoosterCollectionSavedData{}, fakes.clock),
          currency(Data::GameCurrencySavedData{save.gems, {}, {}}), ledger(save.purchases) {
        store = app.CreateObject("TestStore").AddComponent<Purchasing::TestStore>(
            std::vector<Platform::StoreProduct>{{"gems_200", "200 gems", "2.99 USD"}}, behaviour);
        processor.Attach({&ledger, &currency, &economy.factories, &economy.knowledges, &economy.researches, &boosters,
                          nullptr,
                          [this, &save] {
                              save.gems = currency.Gems().Value();
                              save.purchases.Transactions = ledger.GetData();
                              ++saves;
                              return true;
                          }},
                         {{{"gems_200", 200, "gems"}}, {}, {}});
        // The start-up's first step: the processor takes the store's transactions.
        processor.Listen(store->StoreListener());
    }
    void Buy() {
        store->InitiatePurchase("gems_200", [](const Platform::StoreProduct&, Platform::PurchaseResult) {});
        store->Confirm();
    }

    Platform::Services services;
    engine::Application app{services};
    SmallEconomy economy;
    BoosterCollection boosters;
    GameCurrency currency;
    PurchaseLedger ledger;
    PurchaseProcessor processor;
    Purchasing::TestStore* store = nullptr;
    int saves = 0;
};

TEST(TestStoreTest, APurchaseHeldAcrossARestartIsDeliveredAtTheNextStartAndCreditedOnce) {
    FakeServices fakes;
    Start::Save save;
    {
        Start first(fakes, save, Purchasing::TestStoreBehaviour::CompleteAtNextStart);
        first.Buy();
        EXPECT_EQ(first.currency.Gems().Value(), 0) << "charged, but not handed over in this run";
        ASSERT_EQ(first.store->Transactions().size(), 1u);
        EXPECT_FALSE(first.store->Transactions()[0].Finished);
    }
    {
        Start second(fakes, save);
        EXPECT_EQ(second.currency.Gems().Value(), 200) << "handed over at the start";
        EXPECT_EQ(second.saves, 1);
        EXPECT_EQ(save.gems, 200);
        ASSERT_EQ(save.purchases.Transactions.size(), 1u);
        EXPECT_EQ(save.purchases.Transactions[0].Id, second.store->Transactions()[0].Id);
        EXPECT_TRUE(second.store->Transactions()[0].Finished) << "finished once the save held it";
    }
    Start third(fakes, save);
    EXPECT_EQ(third.currency.Gems().Value(), 200);
    EXPECT_EQ(third.saves, 0);
}

// Killed after the save that credited a transaction and before the store heard it was done:
// the store hands it over again at the next start, and the save's record keeps it from
// being paid twice.
TEST(TestStoreTest, ATransactionDeliveredAgainAfterItsSaveIsFinishedWithoutPayingTwice) {
    FakeServices fakes;
    Start::Save save;
    {
        Start first(fakes, save);
        first.Buy();
        ASSERT_EQ(save.gems, 200);
    }
    // The store's file as it was between that save and the finish.
    const std::string path = fakes.files.DataPath() + "/" + Purchasing::TestStore::FileName;
    std::string file = *fakes.files.ReadAll(path);
    const std::size_t finished = file.find("\"Finished\": true");
    ASSERT_NE(finished, std::string::npos);
    file.replace(finished, 16, "\"Finished\": false");
    ASSERT_TRUE(fakes.files.WriteAll(path, file));

    Start again(fakes, save);
    EXPECT_EQ(again.currency.Gems().Value(), 200) << "not credited a second time";
    EXPECT_EQ(again.saves, 0);
    EXPECT_TRUE(again.store->Transactions()[0].Finished);
}

}  // namespace
}  // namespace Game::Testing
