#pragma once

#include <memory>
#include <vector>

#include "core/scientific_notation.h"
#include "economy/profit_calculator.h"
#include "production/consumption_resource.h"

namespace Game {

// The coins that come in by themselves, per m minutes: what the working merchants sell of
// every built factory's cycle (the part the consumers leave, one unit a merchant), at the
// boosted sell price, doubled while the auto-trade booster runs, 12 cycles a minute. Nothing
// sells without a merchant, so with none at work it is zero, however much the factories make.
// (The reward calculator counts all output as sold; an income figure must not.)
class SalesIncomeCalculator final : public IProfitCalculator<ScientificNotation> {
public:
    explicit SalesIncomeCalculator(const std::vector<std::unique_ptr<ConsumptionResource>>& consumptions)
        : _consumptions(&consumptions) {}

    ScientificNotation Calculate(double multiplier) const override;
    // True when a built factory has a merchant at work (who may find nothing left to sell).
    bool AnyMerchantWorking() const;

private:
    const std::vector<std::unique_ptr<ConsumptionResource>>* _consumptions;
};

}  // namespace Game
