#include "core/currency.h"

#include <cstdint>
#include <stdexcept>

namespace Game {

namespace {
constexpr const char* kNegativeAmountMessage = "The value cannot be less than zero";

// Gem arithmetic wraps like the 32-bit integers it is instead of overflowing.
int Wrapped(std::int64_t value) {
    return static_cast<int>(static_cast<std::int32_t>(value));
}
}  // namespace

void Currency::Add(int value) {
    if (value < 0) throw std::invalid_argument(kNegativeAmountMessage);
    SetValue(Wrapped(static_cast<std::int64_t>(_value) + value));
}

bool Currency::TrySpend(int value) {
    if (_value < value) {
        FailedSpend.Invoke(Wrapped(static_cast<std::int64_t>(value) - _value));
        return false;
    }
    SetValue(Wrapped(static_cast<std::int64_t>(_value) - value));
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
