#pragma once

#include <map>

#include "base/event.h"
#include "core/value.h"
#include "production/factory_resource_collection.h"

namespace Game {

// The prestige earned in this run: every factory opened adds 0.1, or only 0.002 while the
// run's starting multiplier is above 1.4^(j+1) for the j-th factory, so with a high
// multiplier the first factories of a run earn little. Nothing of it is saved: the next run
// (or the next start) counts the open factories again.
class EarnedPrestige final : public IValue<double> {
public:
    static constexpr double StandartGain = 0.1;
    static constexpr double MinimumGain = 0.002;

    // `prestige` is the multiplier the run began with. Factories already open count at once;
    // the others count when they are first upgraded. The factories must outlive this object.
    EarnedPrestige(double prestige, FactoryResourceCollection& factories);
    EarnedPrestige(const EarnedPrestige&) = delete;
    EarnedPrestige& operator=(const EarnedPrestige&) = delete;

    double Value() const override { return _value; }

    // The number of factories after which openings earn the full gain: the smallest i in
    // 1..999 with the starting multiplier below 1.4^(i+1), or 0 when there is none.
    int GetLimitedFactory() const;

private:
    void AddOpenItem();

    // The run's starting multiplier is compared with this factor's powers, one per factory.
    static constexpr double _coef = 1.4;

    double _value = 0;
    double _prestige;
    double _limitMultiplier = _coef;
    std::map<int, Subscription> _closedFactories;
};

}  // namespace Game
