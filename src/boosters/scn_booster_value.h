#pragma once

#include "boosters/booster_group.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "core/value.h"

namespace Game {

// A fixed big-number amount times the multiplier of its own booster group, recomputed (and
// announced) every time the group changes.
class ScnBoosterValue final : public IValue<ScientificNotation> {
public:
    explicit ScnBoosterValue(ScientificNotation value);
    ScnBoosterValue(const ScnBoosterValue&) = delete;
    ScnBoosterValue& operator=(const ScnBoosterValue&) = delete;

    ScientificNotation Value() const override { return _value; }
    ScientificNotation OriginalValue() const { return _originalValue; }
    Game::BoosterGroup& BoosterGroup() { return _boosterGroup; }
    const Game::BoosterGroup& BoosterGroup() const { return _boosterGroup; }

private:
    void OnBoosterGroupMultiplierChanged(double multiplier);
    void SetValue(ScientificNotation value) {
        _value = value;
        ValueChanged.Invoke(_value);
    }

    ScientificNotation _originalValue;
    ScientificNotation _value;
    Game::BoosterGroup _boosterGroup;
    Subscription _groupChanged;
};

}  // namespace Game
