/*
 * Drives a buy button with presses and with store results that the tests issue by hand. The
 * fixture puts a button, a price text and the IapBuyButton on one object, while the store holds
 * each purchase's callback until a test calls it. What the button announces collects in done and
 * failures, so a test can compare the purchases started with the purchases credited.
 */
#include "ui/iap_buy_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "support/fake_services.h"

namespace {

using Game::Platform::PurchaseResult;
using Game::Platform::StoreProduct;

// A store that keeps every purchase callback, so the test reports whatever it likes.
class RecordingStore final : public Game::Platform::IPurchaseService, public Game::Platform::IStoreListener {
public:
    IStoreListener& StoreListener() override { return *this; }
    std::vector<StoreProduct> Products() const override { return {product}; }
    const StoreProduct* FindProduct(const std::string& id) const override {
        // The pointer refers to the store's own member, so it stays valid as long as the store; an
        // unknown id such as "other" gives null.
        return id == product.Id ? &product : nullptr;
    }
    void InitiatePurchase(const std::string& id, Game::Platform::PurchaseCallback onResult) override {
        started.push_back(id);
        // Kept and not called, so a purchase stays under way until a test reports on it, and one
        // callback can be called twice.
        callbacks.push_back(std::move(onResult));
    }

    StoreProduct product{"gems_pack", "Gems", "1.99 USD"};
    std::vector<std::string> started;
    std::vector<Game::Platform::PurchaseCallback> callbacks;
};

class IapBuyButtonTest : public ::testing::Test {
protected:
    Game::Platform::Services MakeServices() {
        auto services = fakes.Services();
        services.purchasing = &store;
        return services;
    }
    void SetUp() override {
        auto& object = app.CreateObject("Buy");
        button = object.AddComponent<engine::Button>();
        price = object.AddComponent<engine::Text>();
        iap = object.AddComponent<QuelLibrary::UI::IapBuyButton>(button, "gems_pack", price);
        completed = iap->PurchaseComplete.Subscribe(
            [this](const StoreProduct& product) { done.push_back(product.Id); });
        failed = iap->PurchaseFailed.Subscribe([this](const StoreProduct&, PurchaseResult) { ++failures; });
    }

    // Order matters: app's initializer calls MakeServices, which uses fakes and the address of
    // store, so both must be declared before app.
    Game::Testing::FakeServices fakes;
    RecordingStore store;
    engine::Application app{MakeServices()};
    engine::Button* button = nullptr;
    engine::Text* price = nullptr;
    QuelLibrary::UI::IapBuyButton* iap = nullptr;
    Game::Subscription completed;
    Game::Subscription failed;
    std::vector<std::string> done;
    int failures = 0;
};

TEST_F(IapBuyButtonTest, APressBuysItsProductOnceHoweverOftenTheStoreReports) {
    EXPECT_EQ("1.99 USD", price->GetText());
    button->Click();
    button->Click();  // while the store is busy
    ASSERT_EQ(1u, store.started.size());
    store.callbacks[0](store.product, PurchaseResult::Completed);
    store.callbacks[0](store.product, PurchaseResult::Completed);
    EXPECT_EQ((std::vector<std::string>{"gems_pack"}), done);

    button->Click();  // a new purchase after the first one ended
    EXPECT_EQ(2u, store.started.size());
}

TEST_F(IapBuyButtonTest, ACompletionForAnotherProductOrAfterTheButtonIsGoneCreditsNothing) {
    button->Click();
    store.callbacks[0](StoreProduct{"chest_pack", "", ""}, PurchaseResult::Completed);
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(iap->IsPurchasing());  // still waiting for its own product

    iap->GameObject().Destroy();
    app.ApplyPending();
    // The store's copy of the callback outlives the button, so a late report still arrives and
    // must add nothing to done.
    store.callbacks[0](store.product, PurchaseResult::Completed);
    EXPECT_TRUE(done.empty());
}

TEST_F(IapBuyButtonTest, ACancelledOrFailedPurchaseIsReportedAndFreesTheButton) {
    for (PurchaseResult result : {PurchaseResult::Cancelled, PurchaseResult::Failed}) {
        button->Click();
        // The newest callback belongs to this pass only if the previous result freed the button;
        // otherwise the press would start nothing and back() would be the old one.
        store.callbacks.back()(store.product, result);
        EXPECT_FALSE(iap->IsPurchasing());
    }
    EXPECT_EQ(2, failures);
    EXPECT_TRUE(done.empty());
}

TEST_F(IapBuyButtonTest, APurchaseUnderWayCompletesForTheProductItWasStartedFor) {
    button->Click();
    iap->SetProductId("other");
    store.callbacks[0](store.product, PurchaseResult::Completed);
    EXPECT_EQ((std::vector<std::string>{"gems_pack"}), done);
}

}  // namespace
