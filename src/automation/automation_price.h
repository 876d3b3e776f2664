#pragma once

namespace Game {

// Merchants and auto-building levels grow in price by the single-precision 1.2 widened to
// double (1.2000000476837158, not 1.2). Their prices have always been computed with it, so
// it is kept to leave every merchant and auto-building price as players know it.
inline constexpr double AutomationPriceCoefficient = static_cast<double>(1.2f);

}  // namespace Game
