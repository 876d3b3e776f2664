/*
 * Keeps purchases in a transaction list that is mirrored to a JSON file. A purchase waits in a
 * single slot until it is confirmed or declined; confirming it charges according to the chosen
 * behaviour, hands the transaction to the handler and then reports the result to the buyer's
 * callback. Awake has to run before the first charge and before the handler is set, since it loads
 * the earlier transactions and the path that writing depends on. A transaction counts as open
 * until it is finished by its id.
 */
#include "shop/test_store.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>

#include "platform/files.h"
#include "platform/services.h"

namespace Game::Purchasing {

void TestStore::Awake() {
    // A service that is already registered keeps its place; this object then still loads its file
    // but is not the one the game finds.
    if (Services().purchasing == nullptr) Services().purchasing = this;
    if (Services().files != nullptr) {
        _path = Services().files->DataPath() + "/" + FileName;
        Read();
    }
}

void TestStore::Read() {
    const auto text = Services().files->ReadAll(_path);
    // With nothing to read the path stays set, so the first charge creates the file.
    if (!text) return;
    // A file it cannot read is left as it is (never overwritten) and the store starts with
    // no transactions; a real store's records are not the game's to repair.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object() || !root.contains("Transactions") || !root["Transactions"].is_array()) {
        // An empty path is the mark that turns saving off: Write then reports success without
        // touching the disk, and transactions live in memory only.
        _path.clear();
        return;
    }
    for (const auto& entry : root["Transactions"]) {
        if (!entry.is_object()) continue;
        _transactions.push_back({entry.value("Id", std::string()), entry.value("ProductId", std::string()),
                                 entry.value("Finished", false)});
    }
    // Without a stored counter, numbering continues after the loaded entries: three transactions
    // give 4.
    _next = root.value("Next", static_cast<long long>(_transactions.size()) + 1);
}

bool TestStore::Write() {
    if (_path.empty() || Services().files == nullptr) return _path.empty();
    nlohmann::json list = nlohmann::json::array();
    for (const Transaction& t : _transactions)
        list.push_back({{"Id", t.Id}, {"ProductId", t.ProductId}, {"Finished", t.Finished}});
    const nlohmann::json root{{"Next", _next}, {"Transactions", list}};
    return Services().files->WriteAllAtomic(_path, root.dump(1) + "\n");
}

bool TestStore::Charge(const Platform::StoreProduct& product, Transaction& charged) {
    // Ids stay unique even if the file is lost: the moment of the purchase is part of them.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // With _next at 4 the id ends in "-4", and the counter then moves to 5. A failed write takes
    // back both the entry and the step, so memory matches what was last saved.
    charged = {"test-" + std::to_string(ms) + "-" + std::to_string(_next), product.Id, false};
    _transactions.push_back(charged);
    ++_next;
    if (Write()) return true;
    _transactions.pop_back();
    --_next;
    return false;
}

void TestStore::Deliver(const Transaction& transaction) {
    if (!_handler) return;
    // A transaction from an earlier run may name a product no longer on the list; it is still
    // delivered, with just the product id filled in.
    const Platform::StoreProduct* product = FindProduct(transaction.ProductId);
    _handler(Platform::StoreTransaction{
        transaction.Id, product != nullptr ? *product : Platform::StoreProduct{transaction.ProductId, {}, {}}});
}

void TestStore::SetTransactionHandler(Platform::TransactionHandler handler) {
    _handler = std::move(handler);
    // What was charged and never finished is handed over again; a copy, as the handler may
    // finish them meanwhile.
    const std::vector<Transaction> held = _transactions;
    for (const Transaction& transaction : held)
        if (!transaction.Finished) Deliver(transaction);
}

void TestStore::FinishTransaction(const std::string& transactionId) {
    for (Transaction& transaction : _transactions) {
        // An unknown or already finished id changes nothing and causes no write.
        if (transaction.Id != transactionId || transaction.Finished) continue;
        transaction.Finished = true;
        Write();
        return;
    }
}

void TestStore::OnDestroy() {
    // Clears the slot only if it holds this object, so another registered store is left in place.
    if (Services().purchasing == this) Services().purchasing = nullptr;
}

Platform::IStoreListener& TestStore::StoreListener() {
    _initialized = true;
    return *this;
}

// The pointer leads into this store's own product list, so it must not outlive the store; null
// means the id is unknown.
const Platform::StoreProduct* TestStore::FindProduct(const std::string& productId) const {
    for (const auto& product : _products)
        if (product.Id == productId) return &product;
    return nullptr;
}

void TestStore::InitiatePurchase(const std::string& productId, Platform::PurchaseCallback onResult) {
    if (!onResult) return;
    const Platform::StoreProduct* product = FindProduct(productId);
    if (product == nullptr || _waiting) {
        onResult(product != nullptr ? *product : Platform::StoreProduct{productId, {}, {}},
                 Platform::PurchaseResult::Failed);
        return;
    }
    // The slot is filled before the event is raised, so a listener can already read
    // WaitingProduct.
    _waiting = std::make_unique<PendingPurchase>(PendingPurchase{*product, std::move(onResult)});
    ConfirmationRequested.Invoke(_waiting->product);
}

void TestStore::Confirm() {
    if (!_waiting) return;
    // Emptying the slot before any callback runs lets a callback start a new purchase without it
    // being refused as a second one.
    const auto waiting = std::move(_waiting);
    Transaction charged;
    const bool charges = _behaviour == TestStoreBehaviour::Complete ||
                         _behaviour == TestStoreBehaviour::CompleteTwice ||
                         _behaviour == TestStoreBehaviour::CompleteAtNextStart;
    // The charge is saved before anyone hears of it; if saving fails, the buyer gets Failed and no
    // transaction is delivered.
    if (charges && !Charge(waiting->product, charged)) {
        waiting->onResult(waiting->product, Platform::PurchaseResult::Failed);
        return;
    }
    switch (_behaviour) {
        case TestStoreBehaviour::Complete:
            Deliver(charged);
            waiting->onResult(waiting->product, Platform::PurchaseResult::Completed);
            break;
        case TestStoreBehaviour::CompleteTwice:
            Deliver(charged);
            waiting->onResult(waiting->product, Platform::PurchaseResult::Completed);
            // The second delivery carries the same transaction id, which is how a receiver can
            // recognise the repeat.
            Deliver(charged);
            waiting->onResult(waiting->product, Platform::PurchaseResult::Completed);
            break;
        case TestStoreBehaviour::CompleteAtNextStart:
            // Charged; the game hears of it at its next start. The purchase is still open here
            // and cancels nothing.
            break;
        case TestStoreBehaviour::Cancel:
            waiting->onResult(waiting->product, Platform::PurchaseResult::Cancelled);
            break;
        case TestStoreBehaviour::Fail:
            waiting->onResult(waiting->product, Platform::PurchaseResult::Failed);
            break;
    }
}

void TestStore::Decline() {
    if (!_waiting) return;
    const auto waiting = std::move(_waiting);
    waiting->onResult(waiting->product, Platform::PurchaseResult::Cancelled);
}

// Matching is exact and case-sensitive, so "complete" throws.
TestStoreBehaviour ParseTestStoreBehaviour(const std::string& name) {
    if (name == "Complete") return TestStoreBehaviour::Complete;
    if (name == "Cancel") return TestStoreBehaviour::Cancel;
    if (name == "Fail") return TestStoreBehaviour::Fail;
    if (name == "CompleteTwice") return TestStoreBehaviour::CompleteTwice;
    if (name == "CompleteAtNextStart") return TestStoreBehaviour::CompleteAtNextStart;
    throw std::invalid_argument("is not one of Complete, Cancel, Fail, CompleteTwice, CompleteAtNextStart");
}

}  // namespace Game::Purchasing
