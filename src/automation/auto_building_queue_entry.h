#pragma once

#include "automation/auto_building.h"
#include "production/factory_resource.h"

namespace Game {

// A resource's auto-building settings paired with its factory: one entry of the queue.
class AutoBuildingFactoryData {
public:
    AutoBuildingFactoryData(Game::AutoBuilding& autoBuilding, FactoryResource& factory)
        : _autoBuilding(&autoBuilding), _factory(&factory) {}

    Game::AutoBuilding& AutoBuilding() const { return *_autoBuilding; }
    FactoryResource& Factory() const { return *_factory; }
    int Id() const { return _autoBuilding->Id(); }

    bool operator==(const AutoBuildingFactoryData&) const = default;

private:
    Game::AutoBuilding* _autoBuilding;
    FactoryResource* _factory;
};

}  // namespace Game
