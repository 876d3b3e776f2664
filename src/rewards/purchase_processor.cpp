#include "rewards/purchase_processor.h"

#include <algorithm>

#include "rewards/accrual_reward_daily_bonus.h"
#include "rewards/reward_calculator.h"

namespace Game {

bool PurchaseLedger::Contains(const std::string& transactionId) const {
    return std::any_of(_transactions.begin(), _transactions.end(),
                       [&](const Data::PurchaseTransactionSavedData& t) { return t.Id == transactionId; });
}

void PurchaseLedger::Record(const std::string& transactionId, const std::string& productId) {
    if (!Contains(transactionId)) _transactions.push_back({transactionId, productId});
}

// The store may outlive the processor or go first (both are run-long, and go in no set order
// when the application ends), so neither calls the other on the way out: the handler the store
// keeps does nothing once the processor is gone.
PurchaseProcessor::~PurchaseProcessor() { _self.reset(); }

void PurchaseProcessor::Listen(Platform::IStoreListener& store) {
    if (_store == &store) return;
    _store = &store;
    std::weak_ptr<PurchaseProcessor*> self = _self;
    store.SetTransactionHandler([self](const Platform::StoreTransaction& transaction) {
        if (const auto live = self.lock()) (*live)->OnTransaction(transaction);
    });
}

void PurchaseProcessor::Attach(PurchaseGame game, PurchaseCatalogue catalogue) {
    _game = std::move(game);
    _catalogue = std::move(catalogue);
    _shown.clear();
    // What arrived between two games is credited to this one, in the order it came.
    std::vector<Platform::StoreTransaction> waiting = std::move(_waiting);
    _waiting.clear();
    for (const auto& transaction : waiting) OnTransaction(transaction);
}

void PurchaseProcessor::Detach() {
    _game = PurchaseGame{};
    _shown.clear();
}

void PurchaseProcessor::Show(const std::string& productId, PricedRewards rewards) {
    _shown[productId] = std::move(rewards);
}

void PurchaseProcessor::OnTransaction(const Platform::StoreTransaction& transaction) {
    if (!IsAttached()) {
        const bool known = std::any_of(_waiting.begin(), _waiting.end(),
                                       [&](const auto& waiting) { return waiting.Id == transaction.Id; });
        if (!known) _waiting.push_back(transaction);
        return;
    }
    if (_game.Ledger->Contains(transaction.Id)) {
        // Credited before (and saved, or it would not be in the loaded ledger at a later
        // start): the store may forget it now.
        if (_store != nullptr) _store->FinishTransaction(transaction.Id);
        return;
    }
    // A product this game does not sell stays with the store, unfinished: nothing is taken
    // from the player for it here, and nothing pretends it was paid.
    if (!Credit(transaction.Product.Id)) return;
    _game.Ledger->Record(transaction.Id, transaction.Product.Id);
    // Finished only once the save holds the credit and the record: killed before, the store
    // delivers the transaction again and the loaded save has neither. A save that failed
    // leaves it unfinished too; the record in memory keeps this run from paying twice.
    const bool saved = _game.Save && _game.Save();
    if (saved && _store != nullptr) _store->FinishTransaction(transaction.Id);
    Credited.Invoke(transaction);
}

bool PurchaseProcessor::Credit(const std::string& productId) {
    for (const GemOfferData& pack : _catalogue.GemPacks) {
        if (pack.ProductId != productId) continue;
        _game.Currency->Gems().Add(pack.Amount);
        return true;
    }
    auto pay = [&](const OfferData& pack) {
        const auto shown = _shown.find(productId);
        const PricedRewards rewards =
            shown != _shown.end()
                ? shown->second
                : RewardCalculator(*_game.Factories, *_game.Knowledges, _game.Researches->ResearchLevel())
                      .GetRewards(pack.Content);
        AccrualRewardDailyBonus(*_game.Currency, *_game.Researches, *_game.Boosters).AccrueRewards(rewards);
    };
    for (const OfferData& pack : _catalogue.DailyOffers) {
        if (pack.ProductId != productId) continue;
        pay(pack);
        // Bought: the day's offer is marked and the ladder moves up in the same save.
        if (_game.DailyOffer != nullptr) _game.DailyOffer->Receive();
        return true;
    }
    for (const OfferData& pack : _catalogue.Packs) {
        if (pack.ProductId != productId) continue;
        pay(pack);
        return true;
    }
    return false;
}

}  // namespace Game
