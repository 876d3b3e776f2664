#pragma once

#include <vector>

#include "engine/component.h"
#include "production/factory_resource_collection.h"
#include "production/production_progress.h"

namespace Game {

// Advances every factory's running cycle by the frame time. Production therefore runs only
// while the game runs; time away is paid by offline earnings.
class ProductionTimer : public engine::Component {
public:
    // Collects each factory's progress in enumeration order. Called once at start-up.
    void Init(FactoryResourceCollection& factories);
    // One AddTime per collected progress, in list order.
    void Update(float deltaTime) override;

private:
    std::vector<ProductionProgress*> _productionProgressCollection;
};

}  // namespace Game
