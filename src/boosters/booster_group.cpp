/*
 * Reruns the whole product on each event from a member instead of adjusting the old result, so no
 * stale factor can remain.
 */
#include "boosters/booster_group.h"

namespace Game {

void BoosterGroup::Add(IBooster& booster) {
    _boosters.push_back(&booster);
    _subscriptions.push_back(booster.ActiveChanged.Subscribe([this](bool) { MultiplierRecalculate(); }));
    _subscriptions.push_back(booster.ValueChanged.Subscribe([this](double) { MultiplierRecalculate(); }));
    MultiplierRecalculate();
}

void BoosterGroup::MultiplierRecalculate() {
    // Active 2 and 4 with an inactive 3 give 8; no active member gives 1.
    double multiplier = 1.0;
    for (const IBooster* booster : _boosters)
        if (booster->IsActive()) multiplier *= booster->Value();
    _multiplier = multiplier;
    Changed.Invoke(_multiplier);
}

}  // namespace Game
