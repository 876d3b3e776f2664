#pragma once

#include "core/scientific_notation.h"
#include "economy/profit_calculator.h"
#include "research/knowledge_resource_collection.h"

namespace Game {

// Knowledge points for m minutes: the points one cycle of every factory with knowledge earns
// (without the knowledge booster), at least 5, times 12 cycles a minute.
class KnowledgePointsProfitCalculator final : public IProfitCalculator<ScientificNotation> {
public:
    static constexpr double MinimumKnowledgeProfit = 5;

    explicit KnowledgePointsProfitCalculator(const KnowledgeResourceCollection& knowledges)
        : _knowledges(&knowledges) {}

    ScientificNotation Calculate(double multiplier) const override;

private:
    const KnowledgeResourceCollection* _knowledges;
};

}  // namespace Game
