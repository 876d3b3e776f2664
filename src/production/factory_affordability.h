#pragma once

#include "core/buy.h"
#include "core/scientific_notation.h"
#include "production/factory_resource.h"
#include "research/research_resource.h"

namespace Game {

// What the screens hint at as the player's next step. Every screen that marks a purchase as
// within reach asks here, so a dot or a pulse never promises what the buy button refuses.

// A built factory whose next level the coins cover (and that is still under its cap).
inline bool CanAffordUpgrade(const FactoryResource& factory, const ScientificNotation& coins) {
    return factory.Level() > 0 && CanGrowBy(factory, 1) && coins >= factory.PriceUpgrade().Value();
}

// A factory not built yet whose research is done and whose build price the coins cover.
inline bool CanAffordBuild(const FactoryResource& factory, const ResearchResource& research,
                           const ScientificNotation& coins) {
    return factory.Level() == 0 && research.IsResearched() && coins >= factory.PriceUpgrade().Value();
}

}  // namespace Game
