#include "research/research_resource_selector.h"

#include <algorithm>

namespace Game {

void ResearchResourceSelector::AddResource(StateResource& stateResource, ResearchResource& researchResource) {
    if (researchResource.IsResearched()) return;
    if (std::find(_resourceCollection.begin(), _resourceCollection.end(), &researchResource) !=
        _resourceCollection.end())
        return;
    if (stateResource.IsOpen()) {
        // The wait is over; for a resource that was open from the start there is nothing to erase.
        _openSubscriptions.erase(&stateResource);
        AddBySort(researchResource);
        _researchedSubscriptions[&researchResource] =
            researchResource.Researched.Subscribe([this](ResearchResource& research) { OnResearched(research); });
        return;
    }
    _openSubscriptions[&stateResource] = stateResource.OnOpen.Subscribe(
        [this](StateResource& state, ResearchResource& research) { AddResource(state, research); });
}

void ResearchResourceSelector::AddBySort(ResearchResource& target) {
    const ScientificNotation points = target.TargetPoints().Value();
    for (auto it = _resourceCollection.begin(); it != _resourceCollection.end(); ++it) {
        // With targets 300 and 100, a new 200 goes in before the 100 and changes nothing active,
        // while a new 50 reaches the end and takes over. An equal target also goes in front, so it
        // does not interrupt the running one.
        if ((*it)->TargetPoints().Value() <= points) {
            _resourceCollection.insert(it, &target);
            return;
        }
    }
    _resourceCollection.push_back(&target);
    SetActive(&target);
}

void ResearchResourceSelector::OnResearched(ResearchResource& research) {
    _researchedSubscriptions.erase(&research);
    std::erase(_resourceCollection, &research);
    if (!_resourceCollection.empty()) {
        SetActive(_resourceCollection.back());
    } else {
        // The process lets go of the finished resource at its own next advance.
        _activeResource = nullptr;
    }
}

void ResearchResourceSelector::SetActive(ResearchResource* research) {
    _activeResource = research;
    if (_researchingResource != nullptr) _researchingResource->SetResource(research);
}

}  // namespace Game
