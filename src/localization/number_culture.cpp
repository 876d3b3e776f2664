/*
 * Holds one number culture for the whole process, built on first use; readers get a reference, so
 * a later change shows through it.
 */
#include "localization/number_culture.h"

#include <utility>

namespace QuelLibrary::LocalizationSpace {

namespace {

NumberCulture& Current() {
    static NumberCulture culture;
    return culture;
}

}  // namespace

const NumberCulture& CurrentNumberCulture() { return Current(); }

void SetNumberCulture(NumberCulture culture) { Current() = std::move(culture); }

}  // namespace QuelLibrary::LocalizationSpace
