#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "platform/purchasing.h"

namespace Game::Purchasing {

// How the TEST STORE ends a purchase the player confirmed.
enum class TestStoreBehaviour { Complete, Cancel, Fail, CompleteTwice };

// The TEST STORE: the store the game ships until a real one plugs in behind the same
// interface. It sells the products of its content list at their display prices, asks the
// player to confirm each purchase, and then ends it as its behaviour says, WITHOUT CHARGING
// ANYTHING. "Complete twice" reports one purchase twice, so the game's guard against a store
// that does so is exercised.
class TestStore final : public engine::Component,
                        public Platform::IPurchaseService,
                        public Platform::IStoreListener {
public:
    explicit TestStore(std::vector<Platform::StoreProduct> products,
                       TestStoreBehaviour behaviour = TestStoreBehaviour::Complete)
        : _products(std::move(products)), _behaviour(behaviour) {}

    // Raised when a purchase waits for the player's answer (the confirmation panel opens).
    Event<const Platform::StoreProduct&> ConfirmationRequested;

    Platform::IStoreListener& StoreListener() override;
    bool IsInitialized() const { return _initialized; }

    std::vector<Platform::StoreProduct> Products() const override { return _products; }
    const Platform::StoreProduct* FindProduct(const std::string& productId) const override;
    // An unknown product, or a second purchase while one waits for its answer, fails at once.
    void InitiatePurchase(const std::string& productId, Platform::PurchaseCallback onResult) override;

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

    std::vector<Platform::StoreProduct> _products;
    TestStoreBehaviour _behaviour;
    std::unique_ptr<PendingPurchase> _waiting;
    bool _initialized = false;
};

// "Complete", "Cancel", "Fail", "CompleteTwice"; anything else throws std::invalid_argument.
TestStoreBehaviour ParseTestStoreBehaviour(const std::string& name);

}  // namespace Game::Purchasing
