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
};

// The in-app purchase service. The start-up sequence obtains its listener first, which starts
// the store's initialisation.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    virtual IStoreListener& StoreListener() = 0;
};

}  // namespace Game::Platform
