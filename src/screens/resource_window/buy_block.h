#pragma once

#include <string>

#include "core/scientific_notation.h"
#include "ui/switch.h"

namespace Game {

// "P0": the value times 100, rounded to a whole number, with the percent sign ("10%").
std::string FormatPercent(double value);

// The shared step of every buy block: its switch is on while the currency covers the price
// (it notifies its widgets only on a change).
inline void ShowAffordable(QuelLibrary::UI::Switch& state, ScientificNotation have, ScientificNotation price) {
    state.TrySetState(have >= price);
}

}  // namespace Game
