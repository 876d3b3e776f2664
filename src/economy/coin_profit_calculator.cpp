/*
 * Sums level times sell price times production over the open factories, then scales the sum to the
 * requested minutes.
 */
#include "economy/coin_profit_calculator.h"

namespace Game {

ScientificNotation CoinProfitCalculator::Calculate(double multiplier) const {
    ScientificNotation sum;
    for (const FactoryResource& factory : *_factories) {
        if (factory.Level() <= 0) continue;
        sum = sum +
              (ScientificNotation(factory.Level()) * factory.SellPrice().Value()) * factory.CountProduction();
    }
    // The floor comes before the scaling, so with no open factory a multiplier of 2 still gives 1
    // * 2 * 12 = 24.
    if (ScientificNotation(MinimumReward) > sum) sum = MinimumReward;
    return (sum * multiplier) * CyclesPerMinute;
}

}  // namespace Game
