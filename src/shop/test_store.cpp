/*
 * Simulates a store that holds at most one purchase awaiting an answer. InitiatePurchase parks the
 * product and its callback and raises ConfirmationRequested; Confirm or Decline then empties the
 * slot and reports the result through the callback.
 */
#include "shop/test_store.h"

#include <stdexcept>

#include "platform/services.h"

namespace Game::Purchasing {

void TestStore::Awake() {
    if (Services().purchasing == nullptr) Services().purchasing = this;
}

void TestStore::OnDestroy() {
    // Clears the service only if it is this store, so another registered one is left in place.
    if (Services().purchasing == this) Services().purchasing = nullptr;
}

Platform::IStoreListener& TestStore::StoreListener() {
    _initialized = true;
    return *this;
}

// The result points into the store's own product list, so it must not be used after the store is
// gone.
const Platform::StoreProduct* TestStore::FindProduct(const std::string& productId) const {
    for (const auto& product : _products)
        if (product.Id == productId) return &product;
    return nullptr;
}

void TestStore::InitiatePurchase(const std::string& productId, Platform::PurchaseCallback onResult) {
    if (!onResult) return;
    const Platform::StoreProduct* product = FindProduct(productId);
    if (product == nullptr || _waiting) {
        // An unknown id still needs a product to report, so one is made with that id and its other
        // fields empty. A purchase already waiting is not disturbed.
        onResult(product != nullptr ? *product : Platform::StoreProduct{productId, {}, {}},
                 Platform::PurchaseResult::Failed);
        return;
    }
    // Filled before the event is raised, because the event passes a reference to the product held
    // in this slot.
    _waiting = std::make_unique<PendingPurchase>(PendingPurchase{*product, std::move(onResult)});
    ConfirmationRequested.Invoke(_waiting->product);
}

void TestStore::Confirm() {
    if (!_waiting) return;
    // Moving the purchase out empties the slot before the callback runs, so the callback can start
    // another purchase without being refused. The local also keeps the product alive until the
    // callback returns.
    const auto waiting = std::move(_waiting);
    switch (_behaviour) {
        case TestStoreBehaviour::Complete:
            waiting->onResult(waiting->product, Platform::PurchaseResult::Completed);
            break;
        case TestStoreBehaviour::CompleteTwice:
            waiting->onResult(waiting->product, Platform::PurchaseResult::Completed);
            waiting->onResult(waiting->product, Platform::PurchaseResult::Completed);
            break;
        case TestStoreBehaviour::Cancel:
            waiting->onResult(waiting->product, Platform::PurchaseResult::Cancelled);
            break;
        case TestStoreBehaviour::Fail:
            waiting->onResult(waiting->product, Platform::PurchaseResult::Failed);
            break;
    }
}

// Reports a cancellation whatever behaviour is set; the behaviour applies to confirmed purchases
// only.
void TestStore::Decline() {
    if (!_waiting) return;
    const auto waiting = std::move(_waiting);
    waiting->onResult(waiting->product, Platform::PurchaseResult::Cancelled);
}

// The match is exact and case-sensitive, so "complete" throws.
TestStoreBehaviour ParseTestStoreBehaviour(const std::string& name) {
    if (name == "Complete") return TestStoreBehaviour::Complete;
    if (name == "Cancel") return TestStoreBehaviour::Cancel;
    if (name == "Fail") return TestStoreBehaviour::Fail;
    if (name == "CompleteTwice") return TestStoreBehaviour::CompleteTwice;
    throw std::invalid_argument("is not one of Complete, Cancel, Fail, CompleteTwice");
}

}  // namespace Game::Purchasing
