#include "research/research_resource.h"

#include <cmath>

namespace Game {

namespace {
ScientificNotation FromRecord(const Data::ScientificNotationData& data) {
    // A NaN, infinite, zero or negative mantissa from the record counts as no points.
    if (!std::isfinite(data.Mantissa) || data.Mantissa <= 0.0) return ScientificNotation();
    return ScientificNotation(data.Mantissa, data.Order);
}
}  // namespace

ResearchResource::ResearchResource(const Data::ResearchResourceSavedData& savedData,
                                   const Data::CraftResourceConfig& config)
    : _id(config.Id()), _isResearched(savedData.IsResearched),
      _targetPoints(ScientificNotation(static_cast<double>(config.ResearchPoints()))) {
    SetCurrentPoints(FromRecord(savedData.ResearchPoints));
    _targetChanged = _targetPoints.ValueChanged.Subscribe([this](ScientificNotation target) { OnTargetChanged(target); });
}

void ResearchResource::SetCurrentPoints(ScientificNotation value) {
    const ScientificNotation target = _targetPoints.Value();
    // With a target of 100, 95 points plus 10 become 100; the surplus is dropped.
    _currentPoints = value > target ? target : value;
    OnChangePointsProgress.Invoke(_currentPoints, target);
}

void ResearchResource::Add(ScientificNotation value) {
    if (value < ScientificNotation()) return;
    SetCurrentPoints(_currentPoints + value);
    CheckResearched();
}

void ResearchResource::AddRepeatedly(ScientificNotation value, std::int64_t count) {
    if (value < ScientificNotation() || count <= 0) return;
    const ScientificNotation target = _targetPoints.Value();
    ScientificNotation points = _currentPoints;
    // Once the target is reached every further Add leaves the target.
    for (std::int64_t i = 0; i < count && points < target; ++i) points = points + value;
    SetCurrentPoints(points);
    CheckResearched();
}

void ResearchResource::CheckResearched() {
    if (_isResearched || _currentPoints < _targetPoints.Value()) return;
    // Set before the event, so a handler that adds points again cannot fire it twice.
    _isResearched = true;
    Researched.Invoke(*this);
}

void ResearchResource::OnTargetChanged(ScientificNotation target) {
    CheckResearched();
    OnChangePointsProgress.Invoke(_currentPoints, target);
}

Data::ResearchResourceSavedData ResearchResource::GetData() const {
    return Data::ResearchResourceSavedData{_id, _isResearched, {_currentPoints.Mantissa(), _currentPoints.Order()}};
}

}  // namespace Game
