#pragma once

#include "core/data/scientific_notation_data.h"

namespace Game::Data {

// What the statistics page shows, kept beside the original game's fields; a save without it
// (an older one) starts every figure at zero.
struct StatisticsSavedData {
    // Seconds the game has run in the foreground, over every run.
    double SecondsPlayed = 0;
    ScientificNotationData CoinsEarnedThisRun;
    ScientificNotationData CoinsEarnedInAll;
    int PrestigeResets = 0;
    // First levels bought, over every run (a factory built again after a reset counts again).
    int FactoriesBuilt = 0;
    // The most coins earned in one minute of play.
    ScientificNotationData BestCoinsPerMinute;
};

}  // namespace Game::Data
