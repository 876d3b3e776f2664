#include "research/research_resource_level.h"

#include <limits>

namespace Game {

ResearchResourceLevel::ResearchResourceLevel(int value)
    : _value(value < 1 ? 1 : value), _priceUpgrade(StartPriceUpgrade) {
    if (_value >= 2) _priceUpgrade = _priceUpgrade * ScientificNotation::Pow(PriceCoefficient, _value - 1);
}

void ResearchResourceLevel::Upgrade() {
    if (_value == std::numeric_limits<int>::max()) return;
    _priceUpgrade = _priceUpgrade * PriceCoefficient;
    SetValue(_value + 1);
}

void ResearchResourceLevel::SetValue(int value) {
    _value = value;
    ValueChanged.Invoke(_value);
}

}  // namespace Game
