/*
 * Derives play statistics from events: coin balance changes and factory level changes arrive
 * through subscriptions made in the constructor, while Advance supplies the time. OnCoins fills a
 * running minute that Advance closes and compares with the best one. GetData packs the totals for
 * saving.
 */
#include "economy/game_statistics.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "production/factory_resource.h"
#include "production/factory_resource_collection.h"

namespace Game {

namespace {

constexpr double SecondsPerMinute = 60.0;

}  // namespace

GameStatistics::GameStatistics(const Data::StatisticsSavedData& data, ICurrency<ScientificNotation>& coins,
                               FactoryResourceCollection& factories)
    : _secondsPlayed(std::isfinite(data.SecondsPlayed) ? std::max(0.0, data.SecondsPlayed) : 0.0),
      _coinsThisRun(data.CoinsEarnedThisRun.ToScn()),
      _coinsInAll(data.CoinsEarnedInAll.ToScn()),
      _prestigeResets(std::max(0, data.PrestigeResets)),
      _factoriesBuilt(std::max(0, data.FactoriesBuilt)),
      _bestMinute(data.BestCoinsPerMinute.ToScn()),
      _lastCoins(coins.Value()) {
    // Coins only ever go up by earning (selling, rewards, purchases) and down by spending: an
    // increase is earned.
    _subscriptions.push_back(coins.ValueChanged.Subscribe([this](ScientificNotation value) { OnCoins(value); }));
    for (FactoryResource& factory : factories) {
        const int id = factory.Id();
        // The starting level is recorded so that a factory already open is not counted as built
        // again.
        _levels[id] = factory.Level();
        _subscriptions.push_back(factory.OnChangeLevel.Subscribe([this, id](int level) {
            int& known = _levels[id];
            // Only a step from zero or below to a positive level counts: 0 to 1 adds one, 1 to 2
            // nothing.
            if (known <= 0 && level > 0 && _factoriesBuilt < INT_MAX) ++_factoriesBuilt;
            known = level;
        }));
    }
}

void GameStatistics::OnCoins(ScientificNotation value) {
    if (value > _lastCoins) {
        const ScientificNotation earned = value - _lastCoins;
        _coinsThisRun = _coinsThisRun + earned;
        _coinsInAll = _coinsInAll + earned;
        _minuteCoins = _minuteCoins + earned;
    }
    // Updated on decreases too: after spending from 100 to 40, a rise to 70 earns 30.
    _lastCoins = value;
}

void GameStatistics::Advance(double seconds) {
    // The negated test also rejects NaN, which would otherwise stick in both sums.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    _secondsPlayed += seconds;
    _minuteSeconds += seconds;
    if (_minuteSeconds >= SecondsPerMinute) {
        if (_minuteCoins > _bestMinute) _bestMinute = _minuteCoins;
        _minuteCoins = ScientificNotation();
        // The remainder carries over: 59.5 plus 1 second leaves 0.5 for the next minute.
        _minuteSeconds = std::fmod(_minuteSeconds, SecondsPerMinute);
    }
}

ScientificNotation GameStatistics::BestCoinsPerMinute() const {
    // The unfinished minute counts once it beats the record, so a save made mid-minute keeps it.
    return _minuteCoins > _bestMinute ? _minuteCoins : _bestMinute;
}

Data::StatisticsSavedData GameStatistics::GetData() const {
    Data::StatisticsSavedData data;
    data.SecondsPlayed = _secondsPlayed;
    data.CoinsEarnedThisRun = Data::ScientificNotationData(_coinsThisRun);
    data.CoinsEarnedInAll = Data::ScientificNotationData(_coinsInAll);
    data.PrestigeResets = _prestigeResets;
    data.FactoriesBuilt = _factoriesBuilt;
    data.BestCoinsPerMinute = Data::ScientificNotationData(BestCoinsPerMinute());
    return data;
}

}  // namespace Game
