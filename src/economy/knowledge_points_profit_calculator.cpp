/*
 * Sums the points of every knowledge above level 0 and scales the sum by the multiplier and the
 * cycles per minute.
 */
#include "economy/knowledge_points_profit_calculator.h"

namespace Game {

ScientificNotation KnowledgePointsProfitCalculator::Calculate(double multiplier) const {
    ScientificNotation sum;
    for (const KnowledgeResource& knowledge : *_knowledges) {
        if (knowledge.Level() <= 0) continue;
        sum = sum + ScientificNotation(knowledge.Points());
    }
    // Applied before the scaling, so the minimum grows with the multiplier too.
    if (ScientificNotation(MinimumKnowledgeProfit) > sum) sum = MinimumKnowledgeProfit;
    return (sum * multiplier) * CyclesPerMinute;
}

}  // namespace Game
