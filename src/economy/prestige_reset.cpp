#include "economy/prestige_reset.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <limits>

namespace Game {

namespace {

// A multiplier grown past the largest double is kept at the largest one, and one that is no
// number at all leaves the old multiplier: the save store refuses a record that is not a
// finite number, and a refused reset would throw the run back to the last save.
double StorablePrestige(double prestige, double old) {
    if (std::isnan(prestige) || prestige == -std::numeric_limits<double>::infinity()) return old;
    return std::min(prestige, std::numeric_limits<double>::max());
}

}  // namespace

Data::SavedData CreatePrestigeSavedData(const Data::SavedData& old, const Data::SavedData& start,
                                        double prestige, int researchLevel) {
    Data::SavedData next;
    next.SystemData = old.SystemData;
    next.Currency.Gems = old.Currency.Gems;
    next.Currency.Coins = start.Currency.Coins;
    next.Currency.KnowledgePoints = old.Currency.KnowledgePoints;
    next.Prestige.Value = StorablePrestige(prestige, old.Prestige.Value);
    next.Resources = start.Resources;
    next.Researches.ResearchLevel = researchLevel;
    next.Researches.ResearchCollection = start.Researches.ResearchCollection;
    next.Factories = start.Factories;
    next.AutoTrade = old.AutoTrade;
    next.AutoBuilding = old.AutoBuilding;
    next.Knowledges = old.Knowledges;
    next.Tutorial = old.Tutorial;
    next.Session = old.Session;
    next.DailyBonus = old.DailyBonus;
    next.FreeDailyChest = old.FreeDailyChest;
    next.DailyOffer = old.DailyOffer;
    next.Boosters = old.Boosters;
    next.Analytics = old.Analytics;
    // The store's transactions already credited stay credited in every run: one the store
    // reports again after the reset is not paid twice. A pending offline reward was priced on
    // the old run and is not carried into the new one.
    next.OfflineEarnings = start.OfflineEarnings;
    next.Purchases = old.Purchases;
    // The statistics span every run; only this run's earnings start again.
    next.Statistics = old.Statistics;
    next.Statistics.CoinsEarnedThisRun = start.Statistics.CoinsEarnedThisRun;
    next.Statistics.PrestigeResets = old.Statistics.PrestigeResets + (old.Statistics.PrestigeResets < INT_MAX ? 1 : 0);
    return next;
}

void SavePrestigeReset(ISaveLoadSavedGame& store, const Data::SavedData& old, double prestige,
                       int researchLevel) {
    store.Save(CreatePrestigeSavedData(old, store.CreateStartSavedData(), prestige, researchLevel));
}

}  // namespace Game
