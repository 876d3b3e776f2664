#pragma once

#include <algorithm>
#include <cmath>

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
