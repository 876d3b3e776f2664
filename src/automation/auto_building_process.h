#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "automation/auto_building_activity.h"
#include "automation/auto_building_collection.h"
#include "automation/auto_building_queue_entry.h"
#include "automation/auto_building_queue.h"
#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "core/timer.h"
#include "core/ticker.h"
#include "platform/clock.h"
#include "production/factory_resource_collection.h"
#include "research/research_resource_collection.h"

namespace Game {

// Automatic building: every 3 seconds of wall-clock time it picks a factory from the queue and
// buys as many levels toward its target as the coins allow, at most 25 at once. The wait is a
// Timer on the device clock, so time away from the game buys nothing.
class AutoBuildingProcess final : public ITickable {
public:
    static constexpr int TimeProcess = 3;
    static constexpr int MaxUpgradePerTick = 25;

    // Builds the queue from the current levels and targets. Takes the collections the game
    // state holds rather than the whole state, so nothing else is reachable from here.
    AutoBuildingProcess(AutoBuildingCollection& autoBuildings, FactoryResourceCollection& factories,
                        ResearchResourceCollection& researches, ICurrency<ScientificNotation>& coins,
                        const Game::Platform::IClock& clock);
    AutoBuildingProcess(const AutoBuildingProcess&) = delete;
    AutoBuildingProcess& operator=(const AutoBuildingProcess&) = delete;

    Event<const AutoBuildingFactoryData&> FactorySelected;

    AutoBuildingQueue* Queue() const { return _queue.get(); }
    const std::optional<AutoBuildingFactoryData>& ActiveFactory() const { return _activeFactory; }
    Timer* GetTimer() { return &_timer; }

    // The first advance starts the cycle when the switch is on; every advance then lets the
    // timer check the clock.
    void Advance(double seconds) override;
    // Quiet while its countdown is, once the cycle is under way.
    QuietSpan Quiet(double seconds) const override { return _started ? _timer.Quiet(seconds) : QuietSpan::None(); }
    void AdvanceQuietly(double, std::int64_t) override {}

private:
    void StartTimer();
    void OnStopTimer();
    void OnActivityChanged(bool isActive);

    Timer _timer;
    std::unique_ptr<AutoBuildingQueue> _queue;
    std::optional<AutoBuildingFactoryData> _activeFactory;
    AutoBuildingActivity* _autoBuildingActivity = nullptr;
    ICurrency<ScientificNotation>* _coins = nullptr;
    const Game::Platform::IClock* _clock;
    bool _started = false;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Game
