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
    // Quiet until the research could be complete.
    QuietSpan Quiet(double seconds) const override;
    void AdvanceQuietly(double seconds, std::int64_t count) override;

private:
    // The points one advance adds.
    ScientificNotation Increment(double seconds) const;

    ResearchResource* _activeResource = nullptr;
    ResearchSpeed* _researchSpeed = nullptr;
};

}  // namespace Game
