#pragma once

#include "automation/automation_price.h"
#include "base/event.h"
#include "core/level_caps.h"
#include "core/scientific_notation.h"
#include "persistence/records/auto_building_saved_data.h"
#include "production/craft_resource.h"

namespace Game {

// What the player set for the automatic building of one resource's factory: the auto-building
// levels bought (the highest factory level automation may build to) and the target level
// within that limit.
class AutoBuilding {
public:
    // The first auto-building level costs this many times the factory's catalogue price.
    static constexpr double BasePriceMultiplier = 30.0;
    // The highest level (see LevelCaps); saved levels above it load as this.
    static constexpr int MaxLevel = LevelCaps::AutoBuilding;

    // A corrupt record is brought into range: 0 ≤ Level ≤ MaxLevel and 0 ≤ TargetLevel ≤ Level.
    AutoBuilding(CraftResource& resource, const Data::AutoBuildingSavedData& savedData);
    AutoBuilding(const AutoBuilding&) = delete;
    AutoBuilding& operator=(const AutoBuilding&) = delete;

    // The new Level.
    Event<int> LevelChanged;
    Event<AutoBuilding&> TargetLevelChanged;

    CraftResource& Resource() const { return *_resource; }
    int Id() const { return _resource->Config().Id(); }
    int Level() const { return _level; }
    // At the highest level Upgrade does nothing: a buyer checks this before paying.
    bool IsMaxLevel() const { return _level >= MaxLevel; }
    int TargetLevel() const { return _targetLevel; }
    // Coins for the next auto-building level: catalogue UpgradePrice × 30 × 1.2^Level
    // (the single-precision 1.2, see AutomationPriceCoefficient).
    ScientificNotation UpgradePrice() const { return _upgradePrice; }

    // One level up; a target that sat at the old maximum follows it. The caller has paid.
    void Upgrade();
    void AddTargetLevel();
    void SubTargetLevel();

    Data::AutoBuildingSavedData GetData() const { return {Id(), _level, _targetLevel}; }

private:
    static constexpr double _coef = AutomationPriceCoefficient;

    CraftResource* _resource;
    int _level;
    int _targetLevel;
    ScientificNotation _upgradePrice;
};

}  // namespace Game
