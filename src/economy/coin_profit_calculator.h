#pragma once

#include "core/scientific_notation.h"
#include "economy/profit_calculator.h"
#include "production/factory_resource_collection.h"

namespace Game {

// Coins for m minutes: the coin value of one production cycle of every open factory (all of
// it counted as sold, at the boosted sell price), at least 1, times 12 cycles a minute.
class CoinProfitCalculator final : public IProfitCalculator<ScientificNotation> {
public:
    static constexpr double MinimumReward = 1;

    explicit CoinProfitCalculator(const FactoryResourceCollection& factories) : _factories(&factories) {}

    ScientificNotation Calculate(double multiplier) const override;

private:
    const FactoryResourceCollection* _factories;
};

}  // namespace Game
