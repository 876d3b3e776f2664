#include "boosters/booster.h"

namespace Game {

Booster::Booster(double value, bool isActive) {
    // Virtual calls from a constructor reach this class's own versions, which is what a
    // derived booster expects of its base.
    Booster::SetValue(value);
    Booster::SetActive(isActive);
}

void Booster::SetValue(double value) {
    _value = value;
    ValueChanged.Invoke(_value);
}

void Booster::SetActive(bool isActive) {
    _isActive = isActive;
    ActiveChanged.Invoke(_isActive);
}

}  // namespace Game
