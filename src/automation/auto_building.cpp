/*
 * Keeps level, target and next price in step: the constructor rebuilds the price from the saved
 * level, and each upgrade multiplies it once more.
 */
#include "automation/auto_building.h"

#include <algorithm>

#include "core/growth_power.h"

namespace Game {

// The level is set first because the target is clamped to it: level 3 with target 5 loads as
// target 3.
AutoBuilding::AutoBuilding(CraftResource& resource, const Data::AutoBuildingSavedData& savedData)
    : _resource(&resource), _level(LevelCaps::Clamp(savedData.Level, MaxLevel)),
      _targetLevel(std::clamp(savedData.TargetLevel, 0, _level)),
      _upgradePrice(resource.Config().UpgradePrice() * BasePriceMultiplier) {
    if (_level > 0) _upgradePrice = _upgradePrice * GrowthPower(_coef, _level);
}

void AutoBuilding::Upgrade() {
    if (IsMaxLevel()) return;
    ++_level;
    _upgradePrice = _upgradePrice * _coef;
    // Level 3 with target 3 becomes 4 and 4; with target 2 the target stays 2.
    if (_level == _targetLevel + 1) {
        ++_targetLevel;
        TargetLevelChanged.Invoke(*this);
    }
    LevelChanged.Invoke(_level);
}

void AutoBuilding::AddTargetLevel() {
    if (_targetLevel >= _level) return;
    ++_targetLevel;
    TargetLevelChanged.Invoke(*this);
}

void AutoBuilding::SubTargetLevel() {
    if (_targetLevel <= 0) return;
    --_targetLevel;
    TargetLevelChanged.Invoke(*this);
}

}  // namespace Game
