/*
 * Feeds points to the active resource, and lets go of one found already researched without adding
 * to it.
 */
#include "research/researching_resource.h"

namespace Game {

void ResearchingResource::Update(float deltaTime) {
    if (_activeResource == nullptr || _researchSpeed == nullptr) return;
    if (_activeResource->IsResearched()) {
        _activeResource = nullptr;
        return;
    }
    _activeResource->Add(ScientificNotation(static_cast<double>(deltaTime * _researchSpeed->Value())));
}

}  // namespace Game
