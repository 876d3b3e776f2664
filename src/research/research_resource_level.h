#pragma once

#include "core/level_caps.h"
#include "core/scientific_notation.h"
#include "core/value.h"

namespace Game {

// The global research level, bought with coins; it sets the research speed.
class ResearchResourceLevel final : public IValue<int> {
public:
    static constexpr double StartPriceUpgrade = 50.0;
    // The highest level (see LevelCaps); saved levels above it load as this.
    static constexpr int MaxLevel = LevelCaps::Research;

    // A saved level below 1 (0 in a new game, negative only in a corrupt record) loads as 1.
    explicit ResearchResourceLevel(int value);
    ResearchResourceLevel(const ResearchResourceLevel&) = delete;
    ResearchResourceLevel& operator=(const ResearchResourceLevel&) = delete;

    int Value() const override { return _value; }
    // Coins for the next level: 50 × 1.15^(Value − 1).
    ScientificNotation PriceUpgrade() const { return _priceUpgrade; }
    // At the highest level Upgrade does nothing: a buyer checks this before paying.
    bool IsMaxLevel() const { return _value >= MaxLevel; }

    // One level up; the caller has already paid PriceUpgrade.
    void Upgrade();

private:
    void SetValue(int value);

    // Price growth per research level.
    static constexpr double _coef = 1.15;

    int _value = 1;
    ScientificNotation _priceUpgrade;
};

}  // namespace Game
