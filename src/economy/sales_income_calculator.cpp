/*
 * Sums, over the consumption records, the units merchants sell in a cycle times the sell price,
 * then scales that one cycle to the minutes asked for.
 */
#include "economy/sales_income_calculator.h"

#include <algorithm>
#include <cstdint>

namespace Game {

namespace {

// Units the merchants sell of one cycle of the record's factory.
std::int64_t SoldPerCycle(const ConsumptionResource& consumption) {
    const FactoryResource& factory = consumption.Factory();
    if (factory.Level() <= 0) return 0;
    // The cast comes first so that the product is computed in 64 bits.
    const std::int64_t made = static_cast<std::int64_t>(factory.CountProduction()) * factory.Level();
    const std::int64_t left = made - consumption.Consumption();
    // With 6 units made and 4 consumed, 2 are left: 5 merchants sell 2, 1 merchant sells 1.
    // Consumption above output gives 0, not a negative sale.
    return std::clamp<std::int64_t>(left, 0, consumption.AutoTrade().ActiveMerchants());
}

}  // namespace

ScientificNotation SalesIncomeCalculator::Calculate(double multiplier) const {
    ScientificNotation sum;
    for (const auto& consumption : *_consumptions) {
        const std::int64_t sold = SoldPerCycle(*consumption);
        if (sold == 0) continue;
        ScientificNotation coins = ScientificNotation(static_cast<double>(sold)) * consumption->Factory().SellPrice().Value();
        if (consumption->Booster().IsActive()) coins = coins * ConsumptionResource::AutoTradeBoosterMultiplier;
        sum = sum + coins;
    }
    return (sum * multiplier) * CyclesPerMinute;
}

bool SalesIncomeCalculator::AnyMerchantWorking() const {
    return std::any_of(_consumptions->begin(), _consumptions->end(), [](const auto& consumption) {
        return consumption->Factory().Level() > 0 && consumption->AutoTrade().ActiveMerchants() > 0;
    });
}

}  // namespace Game
