#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "platform/purchasing.h"

namespace Game::Purchasing {

// How the TEST STORE ends a purchase the player confirmed. "Complete at next start" charges
// and keeps the transaction, but hands it over only when the game starts again (as a store
// whose confirmation came in after the game was closed).
enum class TestStoreBehaviour { Complete, Cancel, Fail, CompleteTwice, CompleteAtNextStart };

// The TEST STORE: the store the game ships until a real one plugs in behind the same
// interface. It sells the products of its content list at their display prices, asks the
// player to confirm each purchase, and then ends it as its behaviour says, WITHOUT CHARGING
// ANYTHING. "Complete twice" reports one purchase twice, so the game's guard against a store
// that does so is exercised.
//
// Like a real store it keeps its transactions, in "TestStore.json" in the data folder (its
// stand-in for the store's own records): each confirmed purchase is written there, with an
// id of its own, before the game hears of it, and stays there unfinished until the game
// finishes it. The unfinished ones are handed over again whenever the game sets its handler,
// that is at every start. The file is also what tests read to know what was charged.
class TestStore final : public engine::Component,
                        public Platform::IPurchaseService,
                        public Platform::IStoreListener {
public:
    static constexpr const char* FileName = "TestStore.json";

    explicit TestStore(std::vector<Platform::StoreProduct> products,
                       TestStoreBehaviour behaviour = TestStoreBehaviour::Complete)
        : _products(std::move(products)), _behaviour(behaviour) {}

    struct Transaction {
        std::string Id;
        std::string ProductId;
        bool Finished = false;
    };

    // Raised when a purchase waits for the player's answer (the confirmation panel opens).
    Event<const Platform::StoreProduct&> ConfirmationRequested;

    Platform::IStoreListener& StoreListener() override;
    bool IsInitialized() const { return _initialized; }

    std::vector<Platform::StoreProduct> Products() const override { return _products; }
    const Platform::StoreProduct* FindProduct(const std::string& productId) const override;
    // An unknown product, or a second purchase while one waits for its answer, fails at once.
    void InitiatePurchase(const std::string& productId, Platform::PurchaseCallback onResult) override;
    void SetTransactionHandler(Platform::TransactionHandler handler) override;
    void FinishTransaction(const std::string& transactionId) override;
    // Every transaction charged, finished or not, oldest first.
    const std::vector<Transaction>& Transactions() const { return _transactions; }

    // The player's answer to the waiting purchase; nothing when none waits.
    void Confirm();
    void Decline();
    const Platform::StoreProduct* WaitingProduct() const { return _waiting ? &_waiting->product : nullptr; }

    TestStoreBehaviour Behaviour() const { return _behaviour; }
    void SetBehaviour(TestStoreBehaviour behaviour) { _behaviour = behaviour; }

    // While alive it is the game's store, unless the host brought a real one.
    void Awake() override;
    void OnDestroy() override;

private:
    struct PendingPurchase {
        Platform::StoreProduct product;
        Platform::PurchaseCallback onResult;
    };

    // Charges the waiting product: a new transaction in the file. False (nothing charged) when
    // the file cannot be written.
    bool Charge(const Platform::StoreProduct& product, Transaction& charged);
    void Deliver(const Transaction& transaction);
    bool Write();
    void Read();

    std::vector<Platform::StoreProduct> _products;
    TestStoreBehaviour _behaviour;
    std::vector<Transaction> _transactions;
    Platform::TransactionHandler _handler;
    std::string _path;
    long long _next = 1;
    std::unique_ptr<PendingPurchase> _waiting;
    bool _initialized = false;
};

// "Complete", "Cancel", "Fail", "CompleteTwice", "CompleteAtNextStart"; anything else throws
// std::invalid_argument.
TestStoreBehaviour ParseTestStoreBehaviour(const std::string& name);

}  // namespace Game::Purchasing
