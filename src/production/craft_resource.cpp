/*
 * Keeps one stock at zero or above and announces its changes. The constructor, Add and TrySpend go
 * through SetValue, which stores first and raises ValueChanged second, so a handler reading the
 * stock sees the new amount.
 */
#include "production/craft_resource.h"

#include <stdexcept>

#include "core/saturating.h"

namespace Game {

namespace {
constexpr const char* NegativeValueMessage = "The value cannot be less than zero";
}

CraftResource::CraftResource(const CraftResourceSavedData& savedData, Data::CraftResourceConfig config)
    : _config(std::move(config)) {
    SetValue(savedData.Value < 0 ? 0 : savedData.Value);
}

void CraftResource::Add(int value) {
    if (value < 0) throw std::invalid_argument(NegativeValueMessage);
    SetValue(SaturatingAdd(_value, value));
}

bool CraftResource::TrySpend(int value) {
    if (value < 0) throw std::invalid_argument(NegativeValueMessage);
    if (_value < value) {
        // With 3 in stock and 5 asked for, this reports 2 and the stock stays at 3.
        FailedSpend.Invoke(value - _value);
        return false;
    }
    SetValue(_value - value);
    return true;
}

bool CraftResource::TryTakeWithoutNotice(int value) {
    if (value < 0) throw std::invalid_argument(NegativeValueMessage);
    if (_value < value) return false;
    _value -= value;
    return true;
}

void CraftResource::SetValue(int value) {
    _value = value;
    ValueChanged.Invoke(_value);
}

}  // namespace Game
