#pragma once

#include "core/data/scientific_notation_data.h"

namespace Game::Data {

// The offline reward offered but not taken yet, kept so that a game closed (or killed) while
// its window or its ad is shown offers it again at the next start. Seconds 0: none.
struct OfflineEarningsSavedData {
    double Seconds = 0;
    ScientificNotationData Coins;
    ScientificNotationData ResearchPoints;
    ScientificNotationData KnowledgePoints;
};

}  // namespace Game::Data
