#pragma once

#include "engine/component.h"
#include "research/research_resource.h"
#include "research/research_speed.h"

namespace Game {

// The research process: each frame it adds research speed × frame time to the resource under
// research. Research therefore advances only while the game runs; time away is paid through
// offline earnings.
class ResearchingResource final : public engine::Component {
public:
    void Construct(ResearchSpeed& researchSpeed) { _researchSpeed = &researchSpeed; }
    void SetResource(ResearchResource* resource) { _activeResource = resource; }

    ResearchResource* ActiveResource() const { return _activeResource; }

    void Update(float deltaTime) override;

private:
    ResearchResource* _activeResource = nullptr;
    ResearchSpeed* _researchSpeed = nullptr;
};

}  // namespace Game
