#include "core/currency.h"

#include <stdexcept>

#include "core/saturating.h"

namespace Game {

namespace {
constexpr const char* kNegativeAmountMessage = "The value cannot be less than zero";
}  // namespace

void Currency::Add(int value) {
    if (value < 0) throw std::invalid_argument(kNegativeAmountMessage);
    // Gems stop at the largest int: a wrapped wallet would turn negative, and no save holding a
    // negative wallet is ever written again.
    SetValue(SaturatingAdd(_value, value));
}

bool Currency::TrySpend(int value) {
    if (_value < value) {
        FailedSpend.Invoke(SaturatingSubtract(value, _value));
        return false;
    }
    SetValue(SaturatingSubtract(_value, value));
    return true;
}

void ScnCurrency::Add(ScientificNotation value) {
    if (value < ScientificNotation()) throw std::invalid_argument(kNegativeAmountMessage);
    SetValue(_value + value);
}

bool ScnCurrency::TrySpend(ScientificNotation price) {
    if (_value < price) {
        if (FailedSpend.HasSubscribers()) FailedSpend.Invoke(price - _value);
        return false;
    }
    SetValue(_value - price);
    return true;
}

}  // namespace Game
