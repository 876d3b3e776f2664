/*
 * Turns a capped bonus level into a profit multiplier and a research discount, refreshing both
 * before Upgraded is raised.
 */
#include "research/knowledge_resource_level.h"

namespace Game {

KnowledgeResourceLevel::KnowledgeResourceLevel(int level)
    : _profitMultiplier(1.0, true), _researchDiscount(1.0, true), _level(LevelCaps::Clamp(level, MaxLevel)),
      _price(*this, ScientificNotation(StartPrice), PriceCoefficient) {
    Recalculate(_level);
}

void KnowledgeResourceLevel::Upgrade() {
    if (IsMaxLevel()) return;
    ++_level;
    Recalculate(_level);
    Upgraded.Invoke(*this);
}

void KnowledgeResourceLevel::Recalculate(int level) {
    // Both values are computed afresh from the level, so rounding does not build up over upgrades;
    // level 0 gives 1.0 for each.
    _researchDiscount.SetValue(1.0 + level * -Discount);
    _profitMultiplier.SetValue(1.0 + level * Multiplier);
}

}  // namespace Game
