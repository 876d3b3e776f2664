/*
 * Keeps the demand for one resource as a ready sum and sells the surplus of each finished cycle.
 * The constructor gathers the consumers once and subscribes to three kinds of event: a consumer's
 * new level redoes the sum, a merchant change refreshes the cached count, and finished production
 * leads to a sale. The subscriptions capture `this`, so the object must stay where it was built.
 */
#include "production/consumption_resource.h"

#include <algorithm>

#include "core/saturating.h"
#include "production/factory_sale.h"

namespace Game {

ConsumptionResource::ConsumptionResource(FactoryResource& currentFactory,
                                         const FactoryResourceCollection& factories,
                                         AutoTradeResource& autoTrade, ICurrency<ScientificNotation>& coins,
                                         const IBooster& booster)
    : _activeMerchants(autoTrade.ActiveMerchants()),
      _factory(&currentFactory),
      _coins(&coins),
      _booster(&booster),
      _id(currentFactory.Id()),
      _autoTrade(&autoTrade) {
    const auto consumers = factories.ConsumersOf(_id);
    _spendingCollection.reserve(consumers.size());
    _subscriptions.reserve(consumers.size() + 2);
    for (const auto& consumer : consumers) {
        _spendingCollection.push_back({consumer.Factory, consumer.CountSpend});
        _subscriptions.push_back(
            consumer.Factory->OnChangeLevel.Subscribe([this](int) { RecalculateSpending(); }));
    }
    _subscriptions.push_back(
        currentFactory.OnProductionCompleted.Subscribe([this](int value) { SellAutoTrade(value); }));
    _subscriptions.push_back(autoTrade.ActiveMerchantsChanged.Subscribe(
        [this](AutoTradeResource& trade) { _activeMerchants = trade.ActiveMerchants(); }));
    // The first sum is taken here, since the level events only tell of later changes.
    RecalculateSpending();
}

void ConsumptionResource::RecalculateSpending() {
    // Consumers of a long run can together outgrow the int range; they then take everything.
    int total = 0;
    // Recipe counts 2 and 3 at levels 4 and 5 give 8 + 15 = 23.
    for (const auto& spending : _spendingCollection)
        total = SaturatingAdd(total, SaturatingMultiply(spending.CountSpend, spending.Factory->Level()));
    _consumption = total;
    OnChangeConsumption.Invoke(_consumption);
}

void ConsumptionResource::SellAutoTrade(int value) {
    const int merchants = _activeMerchants;
    if (merchants == 0) return;
    if (_consumption >= value) return;
    // A cycle of 10 with a consumption of 7 leaves 3: five merchants sell 3, two sell 2.
    const int amount = std::min(merchants, value - _consumption);
    TrySell(*_factory, amount, *_coins, _booster->IsActive() ? AutoTradeBoosterMultiplier : 1.0);
}

}  // namespace Game
