#pragma once

#include <cstddef>
#include <vector>

#include "core/ticker.h"
#include "production/factory_resource_collection.h"
#include "production/production_progress.h"

namespace Game {

// Advances every factory's running cycle by the time played. Production therefore runs only
// while the game runs; time away is paid by offline earnings.
//
// The per-advance states of all collected progresses sit side by side in one table, so a step
// over thousands of factories walks one small array; a progress is visited further only when
// its cycle ends or someone watches it. Either side may go first: a progress that is
// destroyed leaves the table, and a timer that is destroyed hands every state back.
class ProductionTimer final : public ITickable {
public:
    ProductionTimer() = default;
    ProductionTimer(const ProductionTimer&) = delete;
    ProductionTimer& operator=(const ProductionTimer&) = delete;
    ~ProductionTimer() override;

    // Collects each factory's progress in enumeration order. Called once at start-up, not
    // from inside an advance. A progress already collected by a timer moves to this one.
    void Init(FactoryResourceCollection& factories);
    // The equivalent of AddTime(seconds) on every collected progress, in list order. The
    // cycles count in single precision, as the frame time always has.
    void Advance(double seconds) override;
    // Quiet until the first running cycle could end, and never while a cycle is watched.
    QuietSpan Quiet(double seconds) const override;
    // Adds the seconds to every running cycle once per advance, as Advance would.
    void AdvanceQuietly(double seconds, std::int64_t count) override;

    std::size_t Count() const { return _productionProgressCollection.size(); }

private:
    friend class ProductionProgress;
    void Forget(std::size_t index);

    std::vector<ProductionProgress*> _productionProgressCollection;
    std::vector<ProductionProgressState> _states;
    // The clocks of the running cycles during a quiet advance, kept to reuse its room.
    std::vector<float*> _running;
};

}  // namespace Game
