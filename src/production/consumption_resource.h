#pragma once

#include <vector>

#include "automation/auto_trade_collection.h"
#include "boosters/booster.h"
#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "production/factory_resource.h"
#include "production/factory_resource_collection.h"

namespace Game {

// The demand for one resource: which factories consume it and how many units they take per
// cycle in total. It also sells, through the resource's active merchants, the part of each
// finished cycle that the consumers do not take.
class ConsumptionResource {
public:
    // The auto-trade booster doubles the coins of every automatic sale.
    static constexpr double AutoTradeBoosterMultiplier = 2.0;

    struct SpendingData {
        FactoryResource* Factory;
        int CountSpend;  // the consumer's recipe count of this resource at level 1
    };

    // `autoTrade` is the merchants of the same resource, `coins` the wallet's coins and
    // `booster` the temporary auto-trade booster.
    ConsumptionResource(FactoryResource& currentFactory, const FactoryResourceCollection& factories,
                        AutoTradeResource& autoTrade, ICurrency<ScientificNotation>& coins,
                        const IBooster& booster);
    ConsumptionResource(const ConsumptionResource&) = delete;
    ConsumptionResource& operator=(const ConsumptionResource&) = delete;

    // The new consumption.
    Event<int> OnChangeConsumption;

    int Id() const { return _id; }
    FactoryResource& Factory() const { return *_factory; }
    AutoTradeResource& AutoTrade() const { return *_autoTrade; }
    const IBooster& Booster() const { return *_booster; }
    // Units of this resource all consumer factories take per cycle at their current levels.
    int Consumption() const { return _consumption; }
    const std::vector<SpendingData>& SpendingCollection() const { return _spendingCollection; }

private:
    void RecalculateSpending();
    void SellAutoTrade(int value);

    // What a sale reads, side by side. The merchants at work are kept here, told by the
    // merchants' own event, so a finished cycle need not visit the merchant record.
    int _consumption = 0;
    int _activeMerchants;
    FactoryResource* _factory;
    ICurrency<ScientificNotation>* _coins;
    const IBooster* _booster;

    int _id;
    AutoTradeResource* _autoTrade;
    std::vector<SpendingData> _spendingCollection;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Game
