#pragma once

#include "core/event.h"
#include "core/scientific_notation.h"
#include "persistence/records/auto_building_saved_data.h"
#include "production/craft_resource.h"

namespace Game {

// What the player set for the automatic building of one resource's factory: the auto-building
// levels bought (the highest factory level automation may build to) and the target level
// within that limit.
class AutoBuilding {
public:
    // The single-precision 1.2 widened to double, as the prices have always been computed.
    static constexpr double Coef = 1.2000000476837158;
    static constexpr int PriceFactor = 30;

    // A corrupt record is brought into range: Level ≥ 0 and 0 ≤ TargetLevel ≤ Level.
    AutoBuilding(CraftResource& resource, const Data::AutoBuildingSavedData& savedData);
    AutoBuilding(const AutoBuilding&) = delete;
    AutoBuilding& operator=(const AutoBuilding&) = delete;

    // The new Level.
    Event<int> LevelChanged;
    Event<AutoBuilding&> TargetLevelChanged;

    CraftResource& Resource() const { return *_resource; }
    int Id() const { return _resource->Config().Id(); }
    int Level() const { return _level; }
    int TargetLevel() const { return _targetLevel; }
    // Coins for the next auto-building level: catalogue UpgradePrice × 30 × Coef^Level.
    ScientificNotation UpgradePrice() const { return _upgradePrice; }

    // One level up; a target that sat at the old maximum follows it. The caller has paid.
    void Upgrade();
    void AddTargetLevel();
    void SubTargetLevel();

    Data::AutoBuildingSavedData GetData() const { return {Id(), _level, _targetLevel}; }

private:
    CraftResource* _resource;
    int _level;
    int _targetLevel;
    ScientificNotation _upgradePrice;
};

}  // namespace Game
