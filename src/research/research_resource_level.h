#pragma once

#include "core/scientific_notation.h"
#include "core/value.h"

namespace Game {

// The global research level, bought with coins; it sets the research speed.
class ResearchResourceLevel final : public IValue<int> {
public:
    static constexpr double StartPriceUpgrade = 50.0;
    static constexpr double PriceCoefficient = 1.15;

    // A saved level below 1 (0 in a new game, negative only in a corrupt record) loads as 1.
    explicit ResearchResourceLevel(int value);
    ResearchResourceLevel(const ResearchResourceLevel&) = delete;
    ResearchResourceLevel& operator=(const ResearchResourceLevel&) = delete;

    int Value() const override { return _value; }
    // Coins for the next level: 50 × 1.15^(Value − 1).
    ScientificNotation PriceUpgrade() const { return _priceUpgrade; }

    // One level up; the caller has already paid PriceUpgrade.
    void Upgrade();

private:
    void SetValue(int value);

    int _value = 1;
    ScientificNotation _priceUpgrade;
};

}  // namespace Game
