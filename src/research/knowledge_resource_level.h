#pragma once

#include "boosters/booster.h"
#include "base/event.h"
#include "core/level_caps.h"
#include "core/price.h"
#include "core/upgradable.h"

namespace Game {

// The knowledge bonus level of one resource: each level adds 5 % of the base sell price of its
// factory (through ProfitMultiplier, a member of the factory's sell-price group) and carries a
// research discount of 0.25 % that the knowledge page shows.
class KnowledgeResourceLevel final : public IUpgradable<KnowledgeResourceLevel> {
public:
    static constexpr double StartPrice = 250.0;
    static constexpr double PriceCoefficient = 1.13;
    static constexpr double Multiplier = 0.05;
    static constexpr double Discount = 0.0025;
    // The highest level (see LevelCaps); saved levels above it load as this.
    static constexpr int MaxLevel = LevelCaps::KnowledgeBonus;

    // A negative level (only in a corrupt record) loads as 0, one above MaxLevel as MaxLevel.
    explicit KnowledgeResourceLevel(int level);
    KnowledgeResourceLevel(const KnowledgeResourceLevel&) = delete;
    KnowledgeResourceLevel& operator=(const KnowledgeResourceLevel&) = delete;

    int Level() const override { return _level; }
    // At the highest level Upgrade does nothing: a buyer checks this before paying.
    bool IsMaxLevel() const { return _level >= MaxLevel; }
    Game::Price<KnowledgeResourceLevel>& Price() { return _price; }
    const Game::Price<KnowledgeResourceLevel>& Price() const { return _price; }
    Booster& ProfitMultiplier() { return _profitMultiplier; }
    const Booster& ProfitMultiplier() const { return _profitMultiplier; }
    Booster& ResearchDiscount() { return _researchDiscount; }
    const Booster& ResearchDiscount() const { return _researchDiscount; }

    // One level up (both boosters follow at once), then Upgraded. The caller has paid.
    void Upgrade();

private:
    void Recalculate(int level);

    Booster _profitMultiplier;
    Booster _researchDiscount;
    int _level;
    Game::Price<KnowledgeResourceLevel> _price;
};

}  // namespace Game
