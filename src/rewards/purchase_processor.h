#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "boosters/booster_collection.h"
#include "core/game_currency.h"
#include "persistence/records/purchases_saved_data.h"
#include "platform/purchasing.h"
#include "production/factory_resource_collection.h"
#include "research/knowledge_resource_collection.h"
#include "research/research_resource_collection.h"
#include "rewards/daily_offer.h"
#include "rewards/extended_reward.h"
#include "rewards/offer.h"

namespace Game {

// The store transactions a saved game has credited, by the store's id.
class PurchaseLedger {
public:
    explicit PurchaseLedger(const Data::PurchasesSavedData& savedData = {}) : _transactions(savedData.Transactions) {}

    bool Contains(const std::string& transactionId) const;
    void Record(const std::string& transactionId, const std::string& productId);
    const std::vector<Data::PurchaseTransactionSavedData>& GetData() const { return _transactions; }

private:
    std::vector<Data::PurchaseTransactionSavedData> _transactions;
};

// What each store product buys: gem packs, chest packs, and the daily offer's packs (which
// also mark the day's offer bought and move its ladder up).
struct PurchaseCatalogue {
    std::vector<GemOfferData> GemPacks;
    std::vector<OfferData> Packs;
    std::vector<OfferData> DailyOffers;
};

// The loaded game a purchase is credited to.
struct PurchaseGame {
    PurchaseLedger* Ledger = nullptr;
    GameCurrency* Currency = nullptr;
    const FactoryResourceCollection* Factories = nullptr;
    const KnowledgeResourceCollection* Knowledges = nullptr;
    ResearchResourceCollection* Researches = nullptr;
    BoosterCollection* Boosters = nullptr;
    Game::DailyOffer* DailyOffer = nullptr;
    // Writes the save file; true when it was written.
    std::function<bool()> Save;
};

// Every real-money purchase is credited here, once, whichever window (if any) is still open:
// a completed transaction is recorded by its id, its product credited (and a daily offer
// marked bought with its ladder step), all in one save; only then is the store told it is
// finished. A transaction the store delivers again (it repeats itself, or the game was closed
// before it finished) is recognised by its id and not credited twice. It lives for the whole
// run; each load of the game scene attaches its game, and a transaction that arrives while no
// game is attached waits for the next one.
class PurchaseProcessor {
public:
    using PricedRewards = std::vector<ExtendedRewardData<RewardObject>>;

    PurchaseProcessor() = default;
    PurchaseProcessor(const PurchaseProcessor&) = delete;
    PurchaseProcessor& operator=(const PurchaseProcessor&) = delete;
    ~PurchaseProcessor();

    // Takes the store's transactions from now on (the store hands over those it holds at once).
    // Listening to the same store again changes nothing.
    void Listen(Platform::IStoreListener& store);
    void Attach(PurchaseGame game, PurchaseCatalogue catalogue);
    void Detach();
    bool IsAttached() const { return _game.Ledger != nullptr; }

    // The rewards a window shows for a pack, as priced when shown: a purchase of it completed
    // in this run pays exactly these. One delivered at a later start is priced then.
    void Show(const std::string& productId, PricedRewards rewards);

    // Raised once per credited transaction, after its save.
    Event<const Platform::StoreTransaction&> Credited;

    // Transactions waiting for a game.
    std::size_t WaitingCount() const { return _waiting.size(); }

private:
    void OnTransaction(const Platform::StoreTransaction& transaction);
    bool Credit(const std::string& productId);

    Platform::IStoreListener* _store = nullptr;
    PurchaseGame _game;
    PurchaseCatalogue _catalogue;
    std::vector<Platform::StoreTransaction> _waiting;
    std::map<std::string, PricedRewards> _shown;
    std::shared_ptr<PurchaseProcessor*> _self = std::make_shared<PurchaseProcessor*>(this);
};

}  // namespace Game
