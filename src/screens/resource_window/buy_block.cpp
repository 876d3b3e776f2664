/*
 * Writes a fraction as whole-percent text: 0.25 becomes "25%".
 */
#include "screens/resource_window/buy_block.h"

#include "core/number_format.h"

namespace Game {

std::string FormatPercent(double value) { return FormatNumber(value * 100.0, 0) + "%"; }

}  // namespace Game
