#pragma once

#include "core/ticker.h"
#include "research/research_resource.h"
#include "research/research_speed.h"

namespace Game {

// The research process: every advance adds research speed × the seconds played to the
// resource under research. Research therefore advances only while the game runs; time away
// is paid through offline earnings.
class ResearchingResource final : public ITickable {
public:
    void Construct(ResearchSpeed& researchSpeed) { _researchSpeed = &researchSpeed; }
    void SetResource(ResearchResource* resource) { _activeResource = resource; }
    ResearchResource* ActiveResource() const { return _activeResource; }

    // The points are counted in single precision, as they always were per frame.
    void Advance(double seconds) override;

private:
    ResearchResource* _activeResource = nullptr;
    ResearchSpeed* _researchSpeed = nullptr;
};

}  // namespace Game
