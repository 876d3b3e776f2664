/*
 * Adds a gain for each open factory, at once in the constructor or later through a subscription
 * that is dropped at the first upgrade to a nonzero level.
 */
#include "economy/earned_prestige.h"

#include <cmath>

namespace Game {

EarnedPrestige::EarnedPrestige(double prestige, FactoryResourceCollection& factories) : _prestige(prestige) {
    for (FactoryResource& factory : factories) {
        if (factory.Level() > 0) {
            AddOpenItem();
            continue;
        }
        const int id = factory.Id();
        _closedFactories.emplace(id, factory.Upgraded.Subscribe([this, id](FactoryResource& upgraded) {
            if (upgraded.Level() == 0) return;
            // Erasing the subscription while its handler runs is safe: the event defers it.
            _closedFactories.erase(id);
            AddOpenItem();
        }));
    }
}

void EarnedPrestige::AddOpenItem() {
    // Multiplied before the test, so the first factory is compared with 1.96. A prestige of 3
    // earns the small gain at 1.96 and 2.744, then the full one at 3.8416.
    _limitMultiplier *= _coef;
    _value += _prestige > _limitMultiplier ? MinimumGain : StandartGain;
    ValueChanged.Invoke(_value);
}

int EarnedPrestige::GetLimitedFactory() const {
    for (int i = 1; i < 1000; ++i) {
        // A prestige of 3 returns 3, since 1.4^4 is the first power above it.
        if (_prestige < std::pow(_coef, i + 1)) return i;
    }
    return 0;
}

}  // namespace Game
