/*
 * Restores the saved multiplier into the booster, falling back to the neutral 1.
 */
#include "economy/prestige.h"

#include <cmath>

namespace Game {

Prestige::Prestige(const Data::PrestigeSavedData& savedData) : Booster(1.0) {
    const double value = savedData.Value;
    SetValue(std::isfinite(value) && value >= 1.0 ? value : 1.0);
    SetActive(true);
}

}  // namespace Game
