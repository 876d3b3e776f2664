/*
 * Pours a lump of points through the unresearched resources, handing each one's remainder to the
 * next.
 */
#include "research/accrual_research_points.h"

namespace Game {

void AccrualResearchPoints::Accrual(ScientificNotation points) {
    if (!(points > ScientificNotation())) return;
    for (ResearchResource& research : *_researches) {
        if (research.IsResearched()) continue;
        const ScientificNotation need = research.TargetPoints().Value() - research.CurrentPoints();
        // With 40 points and needs of 30 and 50, the first takes 30 and the second 10.
        const ScientificNotation amount = need > points ? points : need;
        research.Add(amount);
        points = points - amount;
    }
}

}  // namespace Game
