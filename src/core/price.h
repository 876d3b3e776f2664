#pragma once

#include <algorithm>
#include <cmath>

#include "base/event.h"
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

    // The total of the next `count` levels: Value × (1 + k + k² + … + k^(count−1)).
    ScientificNotation GetPriceForLevel(int count) const {
        if (count == 0) return ScientificNotation();
        ScientificNotation total = _value;
        ScientificNotation current = _value;
        for (int i = 1; i < count; ++i) {
            current = current * _coefPrice;
            total = total + current;
        }
        return total;
    }

    // The growth factor per level.
    double Coefficient() const { return _coefPrice; }

    // The most levels, at most `limit`, whose total (GetPriceForLevel) `budget` covers; 0 when
    // not even the next one. The count comes from the geometric sum, Value × (k^n − 1)/(k − 1)
    // ≤ budget, in logarithms (budgets pass the range of a double), and is then checked against
    // GetPriceForLevel itself, so it is exactly what a purchase of that many levels can pay.
    int AffordableLevels(ScientificNotation budget, int limit) const {
        if (limit <= 0) return 0;
        if (_value.IsZero()) return limit;
        if (budget < _value) return 0;
        const ScientificNotation ratio = budget / _value;
        const double logRatio = std::log10(ratio.Mantissa()) + ratio.Order();
        double estimate = 0.0;
        if (_coefPrice <= 1.0) {
            estimate = logRatio > 9.0 ? static_cast<double>(limit) : std::pow(10.0, logRatio);
        } else {
            const double logSum = logRatio + std::log10(_coefPrice - 1.0);
            const double logTerms = logSum > 15.0 ? logSum : std::log10(1.0 + std::pow(10.0, logSum));
            estimate = logTerms / std::log10(_coefPrice);
        }
        int levels = estimate >= static_cast<double>(limit) ? limit : std::max(1, static_cast<int>(estimate));
        // Rounding on either side may leave the estimate a level off.
        while (levels > 0 && GetPriceForLevel(levels) > budget) --levels;
        while (levels < limit && GetPriceForLevel(levels + 1) <= budget) ++levels;
        return levels;
    }

private:
    // Several levels at once move the price by the factor raised to that many levels in one
    // step. Levels only rise; a negative power would give the factor itself back.
    void OnUpgraded(T& entity) {
        const int level = entity.Level();
        const int previous = _currentLevel;
        _currentLevel = level;
        SetValue(_value * ScientificNotation::Pow(_coefPrice, level - previous));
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
