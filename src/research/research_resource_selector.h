#pragma once

#include <map>
#include <vector>

#include "base/event.h"
#include "production/state_resource.h"
#include "research/research_resource.h"
#include "research/researching_resource.h"

namespace Game {

// Chooses what the research process works on: among the open, unresearched resources it was
// given, always the one with the smallest target. A newly opened resource with a smaller
// target takes over at once; the interrupted one keeps its points.
class ResearchResourceSelector final {
public:
    ResearchResourceSelector() = default;
    ResearchResourceSelector(const ResearchResourceSelector&) = delete;
    ResearchResourceSelector& operator=(const ResearchResourceSelector&) = delete;

    void Init(ResearchingResource& researchingResource) { _researchingResource = &researchingResource; }

    // Queues `researchResource` once `stateResource` reports it open (now, or when its OnOpen
    // fires). A researched resource, or one already queued, is ignored.
    void AddResource(StateResource& stateResource, ResearchResource& researchResource);

    ResearchResource* ActiveResource() const { return _activeResource; }
    // Waiting or under research, from the largest target to the smallest.
    const std::vector<ResearchResource*>& Resources() const { return _resourceCollection; }

private:
    void AddBySort(ResearchResource& target);
    void OnResearched(ResearchResource& research);
    void SetActive(ResearchResource* research);

    ResearchingResource* _researchingResource = nullptr;
    std::vector<ResearchResource*> _resourceCollection;
    ResearchResource* _activeResource = nullptr;
    std::map<const ResearchResource*, Subscription> _researchedSubscriptions;
    std::map<const StateResource*, Subscription> _openSubscriptions;
};

}  // namespace Game
