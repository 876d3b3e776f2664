#include "automation/auto_building.h"

#include <algorithm>
#include <limits>

namespace Game {

AutoBuilding::AutoBuilding(CraftResource& resource, const Data::AutoBuildingSavedData& savedData)
    : _resource(&resource), _level(std::max(savedData.Level, 0)),
      _targetLevel(std::clamp(savedData.TargetLevel, 0, _level)),
      _upgradePrice(resource.Config().UpgradePrice() * static_cast<double>(PriceFactor)) {
    if (_level > 0) _upgradePrice = _upgradePrice * ScientificNotation::Pow(Coef, _level);
}

void AutoBuilding::Upgrade() {
    if (_level == std::numeric_limits<int>::max()) return;
    ++_level;
    _upgradePrice = _upgradePrice * Coef;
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
