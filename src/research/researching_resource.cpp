#include "research/researching_resource.h"

namespace Game {

void ResearchingResource::Advance(double seconds) {
    if (_activeResource == nullptr || _researchSpeed == nullptr) return;
    if (_activeResource->IsResearched()) {
        _activeResource = nullptr;
        return;
    }
    const auto step = static_cast<float>(seconds);
    _activeResource->Add(ScientificNotation(static_cast<double>(step * _researchSpeed->Value())));
}

}  // namespace Game
