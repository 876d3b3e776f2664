/*
 * Holds the wallet's three amounts as saved, each zero by default.
 */
#pragma once

#include "core/data/scientific_notation_data.h"

namespace Game::Data {

struct GameCurrencySavedData {
    int Gems = 0;
    ScientificNotationData Coins;
    ScientificNotationData KnowledgePoints;
};

}  // namespace Game::Data
