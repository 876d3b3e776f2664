#pragma once

#include <optional>
#include <string>

#include "base/event.h"

namespace Game {

class ScientificNotation;

// How big numbers are written on screen. The player picks it in the settings; it holds for
// the whole run, as the number culture does, so every display text (ScientificNotation's
// ToString) follows it without being handed it.
//   ShortScale: three significant digits and the conventional names: 1.23K, 1.00M, 45.6B,
//               789T, then two letters: 1.00aa (10^15), 150aa, 1.00ab ... zz, then the
//               scientific form (the default, what a new player reads)
//   Game:       the game's classic display: 123K, 1.235K, 150aa
//   Scientific: mantissa with three decimals and the power of ten: 1.235e6
// Every notation writes its marks as the language does (1,23M in Russian).
// Values below 100,000 (below 1,000 for the short scale) are written in full in every notation.
enum class NumberNotation { Game = 0, Scientific = 1, ShortScale = 2 };

// The notation of a stored integer, or nothing for a number that names none (a damaged
// preference reads as the default, never as a crash).
std::optional<NumberNotation> NumberNotationFromInt(int value);

NumberNotation CurrentNumberNotation();
// Sets the notation and raises NumberNotationChanged (also when it is unchanged). A screen
// that writes big numbers re-renders them from that event while it is shown, exactly as it
// does on a language change; a hidden one renders the new form when it is next shown.
void SetNumberNotation(NumberNotation notation);
Event<NumberNotation>& NumberNotationChanged();

// The display text of `value` in a given notation; ToString() uses the current one.
std::string FormatInNotation(const ScientificNotation& value, NumberNotation notation);

}  // namespace Game
