#pragma once

#include "persistence/records/analytics_saved_data.h"
#include "persistence/records/auto_building_saved_data.h"
#include "persistence/records/auto_trade_saved_data.h"
#include "persistence/records/booster_saved_data.h"
#include "persistence/records/craft_resource_saved_data.h"
#include "core/data/currency_saved_data.h"
#include "persistence/records/daily_saved_data.h"
#include "persistence/records/factory_resource_saved_data.h"
#include "persistence/records/knowledge_saved_data.h"
#include "persistence/records/offline_earnings_saved_data.h"
#include "persistence/records/prestige_saved_data.h"
#include "persistence/records/purchases_saved_data.h"
#include "persistence/records/research_saved_data.h"
#include "persistence/records/session_saved_data.h"
#include "persistence/records/statistics_saved_data.h"
#include "core/data/tutorial_saved_data.h"

#include <cstdint>
#include <string>

namespace Game::Data {

struct SystemData {
    // Identity of this saved game, created with the starting record and never changed.
    std::string Guid;
    // File time of the save; 0 in the starting record.
    std::int64_t DateSaved = 0;
    // File time of the latest device time the game has seen: a start, or a resume, whose
    // clock reads earlier than this was set back, and every saved moment is moved back with
    // it. 0 when not known (a save of an older version: its DateSaved stands in).
    std::int64_t LatestTime = 0;

    bool operator==(const SystemData&) const = default;
};

// Everything the game keeps between runs. The field order is the JSON member order.
struct SavedData {
    Data::SystemData SystemData;
    GameCurrencySavedData Currency;
    PrestigeSavedData Prestige;
    CraftResourceCollectionSavedData Resources;
    ResearchResourceCollectionSavedData Researches;
    FactoryResourceCollectionSavedData Factories;
    AutoTradeCollectionSavedData AutoTrade;
    AutoBuildingCollectionSavedData AutoBuilding;
    KnowledgeResourceCollectionSavedData Knowledges;
    TutorialSavedData Tutorial;
    SessionSavedData Session;
    DailyBonusSavedData DailyBonus;
    FreeDailyChestSavedData FreeDailyChest;
    DailyOfferSavedData DailyOffer;
    BoosterCollectionSavedData Boosters;
    AnalyticsSavedData Analytics;
    // Kept beside the original game's fields; a save without them loads with none.
    OfflineEarningsSavedData OfflineEarnings;
    PurchasesSavedData Purchases;
    StatisticsSavedData Statistics;
};

}  // namespace Game::Data
