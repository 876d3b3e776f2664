#pragma once

#include "boosters/temporary_booster.h"
#include "core/value.h"

namespace Game {

// A whole-number value read through a temporary booster: the source's value, times
// `multiplier` while the booster runs. Every read announces the result, so a display bound
// to ValueChanged follows the booster without listening to it.
class BoosterValueObserver final : public IValue<int> {
public:
    BoosterValueObserver(const IValue<int>& valueObserver, const TemporaryBooster& booster, int multiplier)
        : _valueObserver(&valueObserver), _booster(&booster), _multiplier(multiplier) {}

    int Value() const override;

private:
    mutable int _value = 0;
    const IValue<int>* _valueObserver;
    const TemporaryBooster* _booster;
    int _multiplier;
};

}  // namespace Game
