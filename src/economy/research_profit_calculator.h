#pragma once

#include "core/scientific_notation.h"
#include "economy/profit_calculator.h"
#include "research/research_resource_level.h"

namespace Game {

// Research points for m minutes: one point a second per research level. Neither the level
// bonus nor the research booster counts.
class ResearchProfitCalculator final : public IProfitCalculator<ScientificNotation> {
public:
    explicit ResearchProfitCalculator(const ResearchResourceLevel& researchLevel)
        : _researchLevel(&researchLevel) {}

    ScientificNotation Calculate(double multiplier) const override {
        return ScientificNotation(static_cast<double>(_researchLevel->Value()) * multiplier * 60);
    }

private:
    const ResearchResourceLevel* _researchLevel;
};

}  // namespace Game
