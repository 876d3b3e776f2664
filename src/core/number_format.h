#pragma once

#include <string>

namespace Game {

// Numbers are written with the marks of the game's language (core/number_culture.h),
// never the device's locale, so a screenshot and a bug report read the same on every device
// of one language: in English ',' groups thousands and '.' separates decimals, in Russian a
// no-break space groups and ',' separates. A value exactly half-way rounds away from zero (2.5 shows as 3, 0.0625 with three
// decimals as 0.063). The rounding is decided on the exact value of the double, so 1.2345
// (stored as 1.23449999...) shows as 1.234.
//
// FormatNumber(value, 0) is the "N0" display (12,345), FormatNumber(value, 3) the "N3"
// display (12.346).
std::string FormatNumber(double value, int decimals);
// The same with given marks (the neutral ones: FormatNumber(value, decimals, ",", ".")).
std::string FormatNumber(double value, int decimals, const std::string& group, const std::string& decimal);

}  // namespace Game
