#pragma once

#include "boosters/booster_collection.h"
#include "core/ticker.h"
#include "platform/clock.h"

namespace Game {

// Ends temporary boosters whose end time has passed: at every advance it reads the clock once
// and lets every booster of the collection turn an elapsed end time into ActiveChanged(false).
// The groups holding those boosters recalculate from that event, so sell prices and research
// speed fall back within the step the booster runs out.
class TrackerAdsBooster final : public ITickable {
public:
    TrackerAdsBooster(BoosterCollection& boosters, const Game::Platform::IClock& clock)
        : _boosters(&boosters), _clock(&clock) {}

    void Advance(double seconds) override;
    // Nothing ends before the first end time of a running booster.
    QuietSpan Quiet(double seconds) const override;
    void AdvanceQuietly(double, std::int64_t) override {}

private:
    BoosterCollection* _boosters;
    const Game::Platform::IClock* _clock;
};

}  // namespace Game
