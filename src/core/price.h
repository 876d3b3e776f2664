#pragma once

#include "base/event.h"
#include "core/growth_power.h"
#include "core/scientific_notation.h"
#include "core/upgradable.h"
#include "core/value.h"

namespace Game {

// The price of the next level of an upgradable thing: base price × factor^level, kept
// current by following the thing's Upgraded event. It lives as long as its owner and holds
// a subscription that refers to itself, so it can be neither copied nor moved.
template <typename T>
class Price final : public IValue<ScientificNotation> {
public:
    // Starts at `price` and catches up with the thing's current level at once, so a thing
    // loaded at level L starts at price × coefPrice^L.
    Price(T& upgradableEntities, ScientificNotation price, double coefPrice) : _coefPrice(coefPrice) {
        SetValue(price);
        _upgraded = upgradableEntities.Upgraded.Subscribe([this](T& entity) { OnUpgraded(entity); });
        OnUpgraded(upgradableEntities);
    }
    Price(const Price&) = delete;
    Price& operator=(const Price&) = delete;

    ScientificNotation Value() const override { return _value; }

    // The total of the next `count` levels: Value × (1 + k + k² + … + k^(count−1)), in closed
    // form Value × (k^count − 1) / (k − 1): one power and one division whatever the count.
    ScientificNotation GetPriceForLevel(int count) const {
        if (count == 0) return ScientificNotation();
        if (count <= 1 || _coefPrice == 1.0) return count <= 1 ? _value : _value * static_cast<double>(count);
        return _value * ((GrowthPower(_coefPrice, count) - ScientificNotation(1.0)) / ScientificNotation(_coefPrice - 1.0));
    }

private:
    // Several levels at once (a thing loaded at its level, a purchase of many) move the price
    // by the factor raised to that many levels in one step; a single level is one product by
    // the factor, as it has always been. Levels only rise; a fall, which the game never makes,
    // moves the price by the factor once, as the big-number power of a negative count does.
    void OnUpgraded(T& entity) {
        const int level = entity.Level();
        const int previous = _currentLevel;
        _currentLevel = level;
        const int levels = level - previous;
        SetValue(_value * (levels >= 0 ? GrowthPower(_coefPrice, levels) : ScientificNotation(_coefPrice)));
    }

    void SetValue(ScientificNotation value) {
        _value = value;
        ValueChanged.Invoke(_value);
    }

    ScientificNotation _value;
    const double _coefPrice;
    int _currentLevel = 0;
    Subscription _upgraded;
};

}  // namespace Game
