#pragma once

#include <string>

#include "core/scientific_notation.h"

namespace Game {
template <typename T>
class IProfitCalculator;
}  // namespace Game

namespace Game::UI {


// What an unaffordable buy button says under its price: "in 3 min" at the current income,
// rounded up to a whole unit; empty when the player can afford it, and when there is no
// income to wait for (nothing is built yet).
std::string AffordWaitText(ScientificNotation price, ScientificNotation coins,
                           const IProfitCalculator<ScientificNotation>* income);

}  // namespace Game::UI
