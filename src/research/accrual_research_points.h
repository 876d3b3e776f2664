#pragma once

#include "core/scientific_notation.h"
#include "research/research_resource_collection.h"

namespace Game {

// Grants research points in a lump (offline earnings, rewards, the shop): they are poured into
// the unresearched resources in catalogue order, open for research or not, each taking what
// it still needs. Points left over after the last resource are lost.
class AccrualResearchPoints {
public:
    explicit AccrualResearchPoints(ResearchResourceCollection& researches) : _researches(&researches) {}

    // Nothing happens for zero (or a negative amount, which can only come from a fault).
    void Accrual(ScientificNotation points);

private:
    ResearchResourceCollection* _researches;
};

}  // namespace Game
