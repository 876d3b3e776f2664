/*
 * Holds one program-wide culture, built on first use, behind a getter and setter.
 */
#include "core/number_culture.h"

#include <utility>

namespace Game {

namespace {

NumberCulture& Current() {
    static NumberCulture culture;
    return culture;
}

}  // namespace

// A kept reference shows later SetNumberCulture changes.
const NumberCulture& CurrentNumberCulture() { return Current(); }

void SetNumberCulture(NumberCulture culture) { Current() = std::move(culture); }

}  // namespace Game
