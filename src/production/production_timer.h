#pragma once

#include <cstddef>
#include <vector>

#include "engine/component.h"
#include "production/factory_resource_collection.h"
#include "production/production_progress.h"

namespace Game {

// Advances every factory's running cycle by the frame time. Production therefore runs only
// while the game runs; time away is paid by offline earnings.
//
// The per-frame states of all collected progresses sit side by side in one table, so a frame
// over thousands of factories walks one small array; a progress is visited further only when
// its cycle ends or someone watches it. Either side may go first: a progress that is
// destroyed leaves the table, and a timer that is destroyed hands every state back.
class ProductionTimer : public engine::Component {
public:
    ProductionTimer() = default;
    ~ProductionTimer() override;

    // Collects each factory's progress in enumeration order. Called once at start-up, not
    // from inside a frame. A progress already collected by a timer moves to this one.
    void Init(FactoryResourceCollection& factories);
    // The equivalent of AddTime(deltaTime) on every collected progress, in list order.
    void Update(float deltaTime) override;

    std::size_t Count() const { return _productionProgressCollection.size(); }

private:
    friend class ProductionProgress;
    void Forget(std::size_t index);

    std::vector<ProductionProgress*> _productionProgressCollection;
    std::vector<ProductionProgressState> _states;
};

}  // namespace Game
