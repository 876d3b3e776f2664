#pragma once

#include <string>

namespace Game {

// The game shows numbers in one fixed culture on every device, so a save, a screenshot and
// a bug report read the same everywhere: ',' groups thousands, '.' separates decimals, and
// a value exactly half-way rounds away from zero (2.5 shows as 3, 0.0625 with three
// decimals as 0.063). The rounding is decided on the exact value of the double, so 1.2345
// (stored as 1.23449999...) shows as 1.234.
//
// FormatNumber(value, 0) is the "N0" display (12,345), FormatNumber(value, 3) the "N3"
// display (12.346).
std::string FormatNumber(double value, int decimals);

}  // namespace Game
