#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "automation/auto_building_activity.h"
#include "automation/auto_building_collection.h"
#include "automation/auto_building_factory_data.h"
#include "automation/auto_building_queue.h"
#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "core/timer.h"
#include "engine/component.h"
#include "production/factory_resource_collection.h"
#include "research/research_resource_collection.h"

namespace Game {

// Automatic building: every 3 seconds of wall-clock time it picks a factory from the queue and
// buys as many levels toward its target as the coins allow, at most 25 at once. The wait runs
// on the Timer component of the same object, so time away from the game buys nothing.
class AutoBuildingProcess final : public engine::Component {
public:
    static constexpr int TimeProcess = 3;
    static constexpr int MaxUpgradePerTick = 25;

    // Builds the queue from the current levels and targets. Takes the collections the game
    // state holds rather than the whole state, so nothing else is reachable from here.
    void Construct(AutoBuildingCollection& autoBuildings, FactoryResourceCollection& factories,
                   ResearchResourceCollection& researches, ICurrency<ScientificNotation>& coins);

    Event<const AutoBuildingFactoryData&> FactorySelected;

    AutoBuildingQueue* Queue() const { return _queue.get(); }
    const std::optional<AutoBuildingFactoryData>& ActiveFactory() const { return _activeFactory; }
    Timer* GetTimer() const { return _timer; }

    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    // The first frame after Construct starts the cycle when the switch is on.
    void Update(float deltaTime) override;

private:
    void Subscribe();
    void StartTimer();
    void OnStopTimer();
    void OnActivityChanged(bool isActive);

    Timer* _timer = nullptr;
    std::unique_ptr<AutoBuildingQueue> _queue;
    std::optional<AutoBuildingFactoryData> _activeFactory;
    AutoBuildingActivity* _autoBuildingActivity = nullptr;
    ICurrency<ScientificNotation>* _coins = nullptr;
    bool _started = false;
    std::vector<Subscription> _shown;
};

}  // namespace Game
