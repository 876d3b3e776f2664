#pragma once

#include <vector>

#include "base/event.h"
#include "production/factory_resource.h"

namespace Game {

class ResearchResource;
class ResearchResourceCollection;

// Whether a resource whose factory is not built yet may be researched: it is open once every
// ingredient of its recipe has been researched. Announces the moment it opens.
class StateResource {
public:
    // Watches the research of every ingredient not yet researched. A resource without
    // ingredients, or with all of them researched, is open from the start and never fires
    // OnOpen. An ingredient without a research entry cannot be watched and counts as not
    // standing in the way.
    StateResource(const ResearchResourceCollection& researches, const FactoryResource& currentFactory,
                  ResearchResource& currentResearch);
    StateResource(const StateResource&) = delete;
    StateResource& operator=(const StateResource&) = delete;

    // (this state, the tracked resource's research), once, when the last ingredient is researched.
    Event<StateResource&, ResearchResource&> OnOpen;

    bool IsOpen() const { return _researchResourceCollection.empty(); }
    ResearchResource& Research() const { return *_researchResource; }

private:
    struct Watched {
        ResearchResource* research;
        Subscription researched;
    };

    void CheckOpenResourceInRecipe();

    std::vector<Watched> _researchResourceCollection;
    ResearchResource* _researchResource;
};

}  // namespace Game
