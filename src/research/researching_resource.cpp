#include "research/researching_resource.h"

#include <algorithm>

namespace Game {

void ResearchingResource::Advance(double seconds) {
    if (_activeResource == nullptr || _researchSpeed == nullptr) return;
    if (_activeResource->IsResearched()) {
        _activeResource = nullptr;
        return;
    }
    _activeResource->Add(Increment(seconds));
}

ScientificNotation ResearchingResource::Increment(double seconds) const {
    const auto step = static_cast<float>(seconds);
    return ScientificNotation(static_cast<double>(step * _researchSpeed->Value()));
}

QuietSpan ResearchingResource::Quiet(double seconds) const {
    if (_activeResource == nullptr || _researchSpeed == nullptr) return QuietSpan{};
    if (_activeResource->IsResearched()) return QuietSpan::None();
    const double increment = Increment(seconds).ToDouble();
    if (!(increment > 0.0)) return QuietSpan{};
    // Each sum is rounded to the big number's precision, so the points stray from the exact
    // sum by far less than one increment: two short of the exact count, the target is not
    // reached yet.
    const double left = (_activeResource->TargetPoints().Value() - _activeResource->CurrentPoints()).ToDouble() / increment;
    if (!(left >= 3.0)) return QuietSpan::None();
    return QuietSpan{static_cast<std::int64_t>(std::min(left, 1e9)) - 2, DateTime::max()};
}

void ResearchingResource::AdvanceQuietly(double seconds, std::int64_t count) {
    if (_activeResource == nullptr || _researchSpeed == nullptr || count <= 0) return;
    if (_activeResource->IsResearched()) {
        Advance(seconds);
        return;
    }
    _activeResource->AddRepeatedly(Increment(seconds), count);
}

}  // namespace Game
