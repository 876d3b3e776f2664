#pragma once

#include <cstdint>

#include "boosters/scn_booster_value.h"
#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "persistence/records/research_saved_data.h"
#include "production/data/craft_resource_config.h"

namespace Game {

// The research of one craft resource: points gathered toward the catalogue's target. Points
// never exceed the target; reaching it marks the resource researched, once.
class ResearchResource final : public IAdditive<ScientificNotation> {
public:
    // Saved points are clamped into [0, target] (a corrupt record can never show more than
    // complete, nor less than nothing). Creation does not test for completion: a record with
    // full points that says "not researched" completes on its next Add.
    ResearchResource(const Data::ResearchResourceSavedData& savedData, const Data::CraftResourceConfig& config);
    ResearchResource(const ResearchResource&) = delete;
    ResearchResource& operator=(const ResearchResource&) = delete;

    Event<ResearchResource&> Researched;
    // (current points, target points), after every change of either.
    Event<ScientificNotation, ScientificNotation> OnChangePointsProgress;

    int Id() const { return _id; }
    bool IsResearched() const { return _isResearched; }
    ScnBoosterValue& TargetPoints() { return _targetPoints; }
    const ScnBoosterValue& TargetPoints() const { return _targetPoints; }
    ScientificNotation CurrentPoints() const { return _currentPoints; }

    // Adds points (clamped to the target), then completes the research when the target is met.
    // A negative amount is ignored: research never goes backwards.
    void Add(ScientificNotation value) override;
    // `count` Adds of `value` in a row, leaving the very points they would, with one change
    // event at the end: how a simulated run moves research on past many frames at once.
    void AddRepeatedly(ScientificNotation value, std::int64_t count);

    Data::ResearchResourceSavedData GetData() const;

private:
    void SetCurrentPoints(ScientificNotation value);
    void CheckResearched();
    void OnTargetChanged(ScientificNotation target);

    int _id;
    bool _isResearched;
    ScnBoosterValue _targetPoints;
    ScientificNotation _currentPoints;
    Subscription _targetChanged;
};

}  // namespace Game
