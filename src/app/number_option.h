#pragma once

#include <string>

namespace Game {

// Checks a number given on a command line: a finite decimal number from `minimum` to `maximum`.
// Returns the problem as one readable line ("--frame must be a number from 0.001 to 1, not
// nan"), or an empty text when the number is fine. "nan", "inf" and friends are refused: a
// run told to last "inf" hours never ends, one saving every "nan" seconds never saves.
std::string CheckNumberOption(const std::string& text, double minimum, double maximum);

// Checks a whole number of 0 or more that fits 64 bits (a seed): "-1" is refused rather than
// read as 18446744073709551615.
std::string CheckCountOption(const std::string& text);

// The number as a person writes it: 0.001, 60, 1e+300 (no trailing zeros).
std::string ReadableNumber(double value);

}  // namespace Game
