/*
 * Recomputes from the original amount on each group change, so multipliers never compound: 100
 * under 2, then 4, ends at 400.
 */
#include "boosters/scn_booster_value.h"

namespace Game {

ScnBoosterValue::ScnBoosterValue(ScientificNotation value) : _originalValue(value) {
    _groupChanged = _boosterGroup.Changed.Subscribe([this](double m) { OnBoosterGroupMultiplierChanged(m); });
    OnBoosterGroupMultiplierChanged(_boosterGroup.Multiplier());
}

void ScnBoosterValue::OnBoosterGroupMultiplierChanged(double multiplier) {
    SetValue(_originalValue * multiplier);
}

}  // namespace Game
