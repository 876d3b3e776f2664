#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace Game {
class ConsumptionResource;
class FactoryResourceCollection;
class ResearchResourceCollection;
}  // namespace Game

namespace Game::UI {

// The map of buildings. Building i under the map (in the scene's order) is resource i + 1;
// a building past the catalogue is hidden.
class ResourceMap final : public engine::Component {
public:
    explicit ResourceMap(engine::GameObject* map) : _map(map) {}

    void Awake() override;
    void Init(FactoryResourceCollection& factories, ResearchResourceCollection& researches,
              const std::vector<std::unique_ptr<ConsumptionResource>>& consumptionResourceCollection);

private:
    engine::GameObject* _map;
};

}  // namespace Game::UI
