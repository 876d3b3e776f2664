#include "production/consumption_resource.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game {

ConsumptionResource::ConsumptionResource(FactoryResource& currentFactory,
                                         const FactoryResourceCollection& factories,
                                         AutoTradeResource& autoTrade, ICurrency<ScientificNotation>& coins,
                                         const IBooster& booster)
    : _id(currentFactory.Id()),
      _factory(&currentFactory),
      _autoTrade(&autoTrade),
      _booster(&booster),
      _coins(&coins) {
    for (FactoryResource& consumer : factories) {
        for (const auto& line : consumer.Recipe()) {
            if (&line.Resource() != &currentFactory.Resource()) continue;
            // Only a consumer's first line naming this resource counts.
            _spendingCollection.push_back({&consumer, line.Count()});
            _subscriptions.push_back(
                consumer.OnChangeLevel.Subscribe([this](int) { RecalculateSpending(); }));
            break;
        }
    }
    _subscriptions.push_back(
        currentFactory.OnProductionCompleted.Subscribe([this](int value) { SellAutoTrade(value); }));
    RecalculateSpending();
}

void ConsumptionResource::RecalculateSpending() {
    std::int64_t total = 0;
    for (const auto& spending : _spendingCollection)
        total += static_cast<std::int64_t>(spending.CountSpend) * spending.Factory->Level();
    // Consumers of a long run can together outgrow the int range; they then take everything.
    _consumption = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    OnChangeConsumption.Invoke(_consumption);
}

void ConsumptionResource::SellAutoTrade(int value) {
    const int merchants = _autoTrade->ActiveMerchants();
    if (merchants == 0) return;
    if (_consumption >= value) return;
    const int amount = std::min(merchants, value - _consumption);
    if (!_factory->Resource().TrySpend(amount)) return;
    ScientificNotation coins =
        ScientificNotation(static_cast<double>(amount)) * _factory->SellPrice().Value();
    if (_booster->IsActive()) coins = coins * AutoTradeBoosterMultiplier;
    _coins->Add(coins);
}

}  // namespace Game
