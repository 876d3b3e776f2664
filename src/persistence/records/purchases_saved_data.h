#pragma once

#include <string>
#include <vector>

namespace Game::Data {

// A store transaction the game has credited. A store may report a transaction again (it
// repeats itself, or the game was closed before it told the store it was done); one recorded
// here is never credited a second time.
struct PurchaseTransactionSavedData {
    std::string Id;
    std::string ProductId;

    bool operator==(const PurchaseTransactionSavedData&) const = default;
};

struct PurchasesSavedData {
    std::vector<PurchaseTransactionSavedData> Transactions;
};

}  // namespace Game::Data
