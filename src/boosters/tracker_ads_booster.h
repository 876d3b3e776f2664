#pragma once

#include "boosters/booster_collection.h"
#include "engine/component.h"

namespace Game {

// Ends temporary boosters whose end time has passed: each frame it reads the clock once and
// lets every booster of the collection turn an elapsed end time into ActiveChanged(false).
// The groups holding those boosters recalculate from that event, so sell prices and research
// speed fall back within the frame the booster runs out.
class TrackerAdsBooster final : public engine::Component {
public:
    void Init(BoosterCollection& boosters) { _boosters = &boosters; }
    void Update(float deltaTime) override;

private:
    BoosterCollection* _boosters = nullptr;
};

}  // namespace Game
