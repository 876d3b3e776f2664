#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Game::Platform {

// A product of the in-app store, as the store describes it.
struct StoreProduct {
    std::string Id;
    std::string Title;
    // The price as the store shows it, currency included ("0.99 USD").
    std::string DisplayPrice;
};

enum class PurchaseResult { Completed, Cancelled, Failed };

// A purchase the store has completed (the player was charged), under the store's own id.
struct StoreTransaction {
    std::string Id;
    StoreProduct Product;
};
using TransactionHandler = std::function<void(const StoreTransaction& transaction)>;

// Called on the main thread with the product and how its purchase ended. A store may report
// more than once, or for a product nobody asked for; purchase buttons guard against both.
using PurchaseCallback = std::function<void(const StoreProduct& product, PurchaseResult result)>;

// The shared store listener: what the game asks the store for.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual std::vector<StoreProduct> Products() const = 0;
    // The product with this id, or null.
    virtual const StoreProduct* FindProduct(const std::string& productId) const = 0;
    // Starts the purchase of `productId`; the store reports through `onResult`, now or later.
    // A product the store does not sell fails.
    virtual void InitiatePurchase(const std::string& productId, PurchaseCallback onResult) = 0;

    // Every completed transaction goes to this one handler (the game's purchase processor),
    // before the purchase's own callback hears of it; so do the transactions the store still
    // holds from an earlier run (completed, but never finished), at once when the handler is
    // set. A transaction is delivered again, at every start, until the game finishes it. An
    // empty handler stops the delivery. A store without transactions ignores this.
    virtual void SetTransactionHandler(TransactionHandler handler) { (void)handler; }
    // The game has credited the transaction (now or before, and saved it): the store stops
    // delivering it.
    virtual void FinishTransaction(const std::string& transactionId) { (void)transactionId; }
};

// The in-app purchase service. The start-up sequence obtains its listener first, which starts
// the store's initialisation.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    virtual IStoreListener& StoreListener() = 0;
};

}  // namespace Game::Platform
