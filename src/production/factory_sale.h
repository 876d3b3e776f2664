#pragma once

#include "core/buy.h"
#include "production/factory_resource.h"

namespace Game {

// The sale of a factory's stock, as every seller makes it: `units` of the factory's resource
// at its boosted sell price, times `multiplier` (the auto-trade booster's 2 for a merchant's
// sale while it runs), into `coins`. All or nothing; the factory raises Sold when something
// was sold. Returns what it did.
inline Sale TrySell(FactoryResource& factory, int units, ICurrency<ScientificNotation>& coins,
                    double multiplier = 1.0) {
    const Sale sale = TrySell(factory.Resource(), units, factory.SellPrice().Value(), coins, multiplier);
    if (sale) factory.Sold.Invoke(sale);
    return sale;
}

}  // namespace Game
