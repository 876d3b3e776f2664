#include "research/knowledge_resource_level.h"

#include <limits>

namespace Game {

KnowledgeResourceLevel::KnowledgeResourceLevel(int level)
    : _profitMultiplier(1.0, true), _researchDiscount(1.0, true), _level(level < 0 ? 0 : level),
      _price(*this, ScientificNotation(StartPrice), PriceCoefficient) {
    Recalculate(_level);
}

void KnowledgeResourceLevel::Upgrade() {
    if (_level == std::numeric_limits<int>::max()) return;
    ++_level;
    Recalculate(_level);
    Upgraded.Invoke(*this);
}

void KnowledgeResourceLevel::Recalculate(int level) {
    _researchDiscount.SetValue(1.0 + level * -Discount);
    _profitMultiplier.SetValue(1.0 + level * Multiplier);
}

}  // namespace Game
