/*
 * Keeps a resource's knowledge level and its points per cycle in step, from loading through
 * upgrades to saving. Points are not saved but rebuilt from the level.
 */
#include "research/knowledge_resource.h"

#include <limits>

namespace Game {

namespace {
// Points = 5 × Level stays far inside an int at the cap.
static_assert(KnowledgeResource::MaxLevel <= std::numeric_limits<int>::max() / KnowledgeResource::StartPoints);

int LoadLevel(int level) { return LevelCaps::Clamp(level, KnowledgeResource::MaxLevel); }
}  // namespace

// The level is declared before the points, so it is already clamped when they are computed: level
// 3 gives 15.
KnowledgeResource::KnowledgeResource(const Data::KnowledgeResourceSavedData& savedData, CraftResource& resource)
    : _resource(&resource), _level(LoadLevel(savedData.Level)), _points(StartPoints * _level),
      _knowledgeResourceLevel(savedData.BonusLevel),
      _price(*this, ScientificNotation(StartPrice), PriceCoefficient) {}

void KnowledgeResource::Upgrade() {
    if (_level >= MaxLevel) return;
    ++_level;
    // Keeps points equal to StartPoints × level before handlers of Upgraded read either.
    _points += StartPoints;
    Upgraded.Invoke(*this);
}

Data::KnowledgeResourceSavedData KnowledgeResource::GetData() const {
    return Data::KnowledgeResourceSavedData{Id(), _level, _knowledgeResourceLevel.Level()};
}

}  // namespace Game
