#include "research/research_resource_level.h"

#include "core/growth_power.h"

namespace Game {

ResearchResourceLevel::ResearchResourceLevel(int value)
    : _value(value < 1 ? 1 : (value > MaxLevel ? MaxLevel : value)), _priceUpgrade(StartPriceUpgrade) {
    if (_value >= 2) _priceUpgrade = _priceUpgrade * GrowthPower(_coef, _value - 1);
}

void ResearchResourceLevel::Upgrade() {
    if (IsMaxLevel()) return;
    // Raised before SetValue, so ValueChanged handlers already see the new price.
    _priceUpgrade = _priceUpgrade * _coef;
    SetValue(_value + 1);
}

void ResearchResourceLevel::SetValue(int value) {
    _value = value;
    ValueChanged.Invoke(_value);
}

}  // namespace Game
