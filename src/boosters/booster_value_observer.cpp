/*
 * Computes afresh on each read: source 5 with multiplier 2 gives 10 while active, otherwise 5.
 */
#include "boosters/booster_value_observer.h"

namespace Game {

int BoosterValueObserver::Value() const {
    int value = _valueObserver->Value();
    if (_booster->IsActive()) value *= _multiplier;
    _value = value;
    ValueChanged.Invoke(_value);
    return _value;
}

}  // namespace Game
