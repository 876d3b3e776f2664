/*
 * Tracks which ingredients still keep a resource from being researched. The constructor subscribes
 * to each unresearched one, each delivery prunes the list, and emptying it raises OnOpen.
 */
#include "production/state_resource.h"

#include <algorithm>

#include "research/research_resource.h"
#include "research/research_resource_collection.h"

namespace Game {

StateResource::StateResource(const ResearchResourceCollection& researches,
                             const FactoryResource& currentFactory, ResearchResource& currentResearch)
    : _researchResource(&currentResearch) {
    for (const auto& line : currentFactory.Recipe()) {
        ResearchResource* research = researches.GetItem(line.Resource().Config().Id());
        if (research == nullptr || research->IsResearched()) continue;
        // The handler holds this object's address, and the subscription stored in the entry keeps
        // it listening.
        Watched watched{research, research->Researched.Subscribe(
                                      [this](ResearchResource&) { CheckOpenResourceInRecipe(); })};
        _researchResourceCollection.push_back(std::move(watched));
    }
}

void StateResource::CheckOpenResourceInRecipe() {
    // An already empty list means the resource is open, so OnOpen is not raised again.
    if (_researchResourceCollection.empty()) return;
    // Dropping an entry ends its subscription, also the one being delivered right now; the
    // event allows that.
    std::erase_if(_researchResourceCollection,
                  [](const Watched& watched) { return watched.research->IsResearched(); });
    // With two ingredients pending, the first one researched leaves one entry and stays silent;
    // the second empties the list.
    if (_researchResourceCollection.empty()) OnOpen.Invoke(*this, *_researchResource);
}

}  // namespace Game
