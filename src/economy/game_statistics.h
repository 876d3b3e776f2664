#pragma once

#include <map>
#include <vector>

#include "base/event.h"
#include "core/currency.h"
#include "core/scientific_notation.h"
#include "persistence/records/statistics_saved_data.h"

namespace Game {

class FactoryResourceCollection;

// The player's figures over the whole game: time played, coins earned in this run and in
// all, prestige resets, factories built and the best minute of income. It watches the coins
// and the factories, and is told the time played by the frame loop; the prestige reset
// carries it into the next run (CreatePrestigeSavedData).
class GameStatistics {
public:
    GameStatistics(const Data::StatisticsSavedData& data, ICurrency<ScientificNotation>& coins,
                   FactoryResourceCollection& factories);
    GameStatistics(const GameStatistics&) = delete;
    GameStatistics& operator=(const GameStatistics&) = delete;

    // Seconds of play in the foreground; every full minute of play closes a minute of income.
    void Advance(double seconds);

    double SecondsPlayed() const { return _secondsPlayed; }
    ScientificNotation CoinsEarnedThisRun() const { return _coinsThisRun; }
    ScientificNotation CoinsEarnedInAll() const { return _coinsInAll; }
    int PrestigeResets() const { return _prestigeResets; }
    int FactoriesBuilt() const { return _factoriesBuilt; }
    // The best full minute so far, or the minute under way when it is already better.
    ScientificNotation BestCoinsPerMinute() const;

    Data::StatisticsSavedData GetData() const;

private:
    void OnCoins(ScientificNotation value);

    double _secondsPlayed;
    ScientificNotation _coinsThisRun;
    ScientificNotation _coinsInAll;
    int _prestigeResets;
    int _factoriesBuilt;
    ScientificNotation _bestMinute;
    ScientificNotation _minuteCoins;
    double _minuteSeconds = 0;
    ScientificNotation _lastCoins;
    std::map<int, int> _levels;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Game
