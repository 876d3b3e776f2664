/*
 * Runs a cycle of waiting and buying. StartTimer takes a factory from the queue and sets a
 * deadline; when the timer stops, OnStopTimer buys levels for that factory and calls StartTimer
 * for the next one. An empty queue or a switched-off activity breaks the cycle, and the queue's
 * QueueActive event or the switch starts it again.
 */
#include "automation/auto_building_process.h"

#include <algorithm>
#include <chrono>

#include "core/buy.h"

namespace Game {

AutoBuildingProcess::AutoBuildingProcess(AutoBuildingCollection& autoBuildings, FactoryResourceCollection& factories,
                                         ResearchResourceCollection& researches,
                                         ICurrency<ScientificNotation>& coins, const Game::Platform::IClock& clock)
    : _timer(clock),
      _queue(std::make_unique<AutoBuildingQueue>(autoBuildings, factories, researches, coins)),
      _autoBuildingActivity(&autoBuildings.AutoBuildingActivity()),
      _coins(&coins),
      _clock(&clock) {
    _subscriptions.push_back(_timer.Stoped.Subscribe([this] { OnStopTimer(); }));
    _subscriptions.push_back(_queue->QueueEmpty.Subscribe([this] { _timer.Stop(); }));
    _subscriptions.push_back(_queue->QueueActive.Subscribe([this] { StartTimer(); }));
    _subscriptions.push_back(
        _autoBuildingActivity->ActivityChanged.Subscribe([this](bool isActive) { OnActivityChanged(isActive); }));
}

void AutoBuildingProcess::Advance(double seconds) {
    if (!_started) {
        _started = true;
        if (_autoBuildingActivity->IsActive()) StartTimer();
    }
    _timer.Advance(seconds);
}

void AutoBuildingProcess::OnActivityChanged(bool isActive) {
    if (isActive)
        StartTimer();
    else
        _timer.Stop();
}

void AutoBuildingProcess::StartTimer() {
    if (_queue == nullptr || _queue->Count() == 0) return;
    _activeFactory = _queue->GetFactory();
    _timer.StartTimer(_clock->Now() + std::chrono::seconds(TimeProcess));
    FactorySelected.Invoke(*_activeFactory);
}

void AutoBuildingProcess::OnStopTimer() {
    // With the switch off, a stopping timer neither buys nor restarts.
    if (!_autoBuildingActivity->IsActive()) return;
    if (_activeFactory.has_value()) {
        FactoryResource& factory = _activeFactory->Factory();
        // Zero or less once the factory is at or past its target; then nothing is bought.
        int count = _activeFactory->AutoBuilding().TargetLevel() - factory.Level();
        if (count >= 1) {
            // Never more than the factory can still take: a purchase past the cap is refused
            // before anything is paid.
            count = std::min({count, MaxUpgradePerTick, factory.LevelsToCap()});
            const ScientificNotation coins = _coins->Value();
            ScientificNotation total;
            ScientificNotation price = factory.PriceUpgrade().Value();
            int levels = 0;
            // Adds level prices while the coins cover the sum. With 250 coins, a first price of
            // 100 and a coefficient of, say, 1.1, the sum goes 100, 210, and 331 is too much, so
            // levels is 2 and total 210.
            for (int i = 1; i <= count; ++i) {
                if (total + price > coins) break;
                total = total + price;
                levels = i;
                price = price * FactoryResource::PriceCoefficient;
            }
            if (levels >= 1) TryBuy(*_coins, total, factory, levels);
        }
    }
    // Runs whether or not anything was bought, so a factory that is too dear now does not end the
    // cycle.
    StartTimer();
}

}  // namespace Game
