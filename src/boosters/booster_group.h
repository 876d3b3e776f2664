#pragma once

#include <vector>

#include "boosters/booster.h"
#include "base/event.h"

namespace Game {

// Folds any number of boosters into one multiplier: the product of the values of the
// members that are active. Members are never removed, and the group recalculates whenever
// one of them changes its value or flag. The members must outlive the group, or the group
// must be destroyed first; it listens to them through subscriptions that refer to itself, so
// it can be neither copied nor moved.
class BoosterGroup {
public:
    BoosterGroup() = default;
    BoosterGroup(const BoosterGroup&) = delete;
    BoosterGroup& operator=(const BoosterGroup&) = delete;

    // Observers receive the new multiplier, on every recalculation.
    Event<double> Changed;

    // Recalculates at once, so Changed fires on every Add.
    void Add(IBooster& booster);
    double Multiplier() const { return _multiplier; }

private:
    void MultiplierRecalculate();

    std::vector<IBooster*> _boosters;
    std::vector<Subscription> _subscriptions;
    double _multiplier = 1.0;
};

}  // namespace Game
