#pragma once

#include "persistence/records/saved_data.h"
#include "persistence/save_load_saved_game.h"

namespace Game {

// The record of the run that follows a prestige conversion. Coins, stocks, research progress
// and factory levels start over (from `start`, a new game's record); gems, knowledge points,
// knowledge, automation, boosters, the daily features, the tutorial, the analytics memory and
// the saved game's identity and save moment are kept (from `old`, the current state's
// record); the prestige multiplier is the converted one (kept storable: past the largest
// double it is the largest, and no number at all keeps the old one) and the research level
// the current.
Data::SavedData CreatePrestigeSavedData(const Data::SavedData& old, const Data::SavedData& start,
                                        double prestige, int researchLevel);

// Writes the next run's record through `store`, built from `old` and the store's new-game
// record. The live state is not touched: the caller reloads the game scene from the file.
void SavePrestigeReset(ISaveLoadSavedGame& store, const Data::SavedData& old, double prestige,
                       int researchLevel);

}  // namespace Game
