/*
 * Keeps the speed as a stored value, recomputed and announced when the research level or the
 * booster group changes.
 */
#include "research/research_speed.h"

namespace Game {

ResearchSpeed::ResearchSpeed(ResearchResourceCollection& researchCollection)
    : _researchLevel(&researchCollection.ResearchLevel()) {
    _levelChanged = _researchLevel->ValueChanged.Subscribe([this](int) { Recalculate(); });
    _groupChanged = _boosterGroup.Changed.Subscribe([this](double) { Recalculate(); });
    // Gives the starting value before either event fires: level 25 with a multiplier of 1 yields
    // 25 × 1.15 = 28.75.
    Recalculate();
}

void ResearchSpeed::Recalculate() {
    SetValue(static_cast<float>(_levelBonus.GetBonus(_researchLevel->Value()) * _boosterGroup.Multiplier()));
}

void ResearchSpeed::SetValue(float value) {
    _value = value;
    ValueChanged.Invoke(_value);
}

}  // namespace Game
