/*
 * Plain data records that the JSON reader fills member by member, from SavedDataPrevious down to
 * the single entries, for KeyValuePreviousSavedGame to return. The reader leaves a member alone
 * when the text lacks it, so the zero, false and empty defaults are what such a member ends up
 * with. Member types matter too: they decide which JSON values are accepted and in what range.
 */
#pragma once

#include "core/list_holder.h"
#include "core/data/scientific_notation_data.h"

#include <cstdint>
#include <string>
#include <vector>

// The layout of the save kept by earlier versions of the game in the preferences store.
// It is only read, to convert it into the current record.
namespace Game::Data::Previous {

struct TutorialPreviousSavedData {
    bool IsNeed = false;
    std::int32_t Number = 0;
};

struct SessionPreviousSavedData {
    // Must be a JSON integer: 5 is read, but 5.0 or null is rejected and fails the whole load.
    std::int64_t LastDay = 0;
};

struct DailyOfferPreviousSavedData {
    std::int32_t Step = 0;
    std::int32_t CountImpression = 0;
    std::int32_t OfferNumber = 0;
    bool IsReceived = false;
    bool IsShowed = false;
};

struct CoinsPreviousSavedData {
    // The prestige multiplier was kept beside the coins.
    double Multiplier = 0;
    // Nested under a section of the same name, so its mantissa is at Coins.Coins.Mantissa.
    ScientificNotationData Coins;
};

struct ConcreteResoucePreviousSavedData {
    std::int32_t UID = 0;
    std::int32_t Value = 0;
};

struct ResourcePreviousSavedData {
    // A null array element still takes a place, as an entry with UID 0 and Value 0.
    std::vector<ConcreteResoucePreviousSavedData> ResourceCollection;
};

struct ConcreteResearchResourcePreviousSavedData {
    std::int32_t UID = 0;
    bool IsResearched = false;
    ScientificNotationData ResearchPoints;
};

struct ResearchResourcePreviousSavedData {
    std::int32_t ResearchLevel = 0;
    std::vector<ConcreteResearchResourcePreviousSavedData> ResearchCollection;
};

struct ConcreteFactoryResourcePreviousSavedData {
    std::int32_t UID = 0;
    std::int32_t Level = 0;
};

struct FactoryResourcePreviousSavedData {
    std::vector<ConcreteFactoryResourcePreviousSavedData> FactoryCollection;
};

struct ConcreteAutoTradePreviousSavedData {
    std::int32_t UID = 0;
    std::int32_t Level = 0;
    std::int32_t ActiveMerchants = 0;
};

struct ConcreteAutoBuildingPreviousSavedData {
    std::int32_t UID = 0;
    std::int32_t Level = 0;
    std::int32_t TargetLevel = 0;
};

struct AutoTradePreviousSavedData {
    bool IsActiveAutoBuilding = false;
    std::vector<ConcreteAutoTradePreviousSavedData> AutoTradeCollection;
    // Not optional, unlike the list in the current record: a missing list and a saved empty one
    // look the same here.
    std::vector<ConcreteAutoBuildingPreviousSavedData> AutoBuidingCollection;
};

struct ConcreteKnowledgeResourcePreviousSavedData {
    std::int32_t UID = 0;
    std::int32_t Level = 0;
    std::int32_t BonusLevel = 0;
};

struct KnowledgePreviousSavedData {
    std::vector<ConcreteKnowledgeResourcePreviousSavedData> KnowledgesCollection;
};

struct DailyBonusPreviousSavedData {
    std::int32_t TotalDaysReceived = 0;
    std::int32_t DaysReceived = 0;
    std::int64_t DateNextReceive = 0;
};

struct FreeDailyChestPreviousSavedData {
    std::int64_t DateReceived = 0;
    std::int32_t Day = 0;
};

struct ConcreteTaskPreviousSavedData {
    std::int32_t UID = 0;
    ScientificNotationData Progress;
};

// The field table of the current record has no section for tasks.
struct TaskPreviousSavedData {
    std::vector<ConcreteTaskPreviousSavedData> TasksCollection;
};

struct ConcreteAdsBoosterPreviousSavedData {
    std::string Type;
    std::int64_t EndTime = 0;
};

struct AdsBoostersPreviousSavedData {
    std::vector<ConcreteAdsBoosterPreviousSavedData> AdsBoostersCollection;
};

struct AnalyticsPreviousSavedData {
    ListHolder<int> FirstUpgradedFactories;
};

// Sections are held by value, so a default-constructed record is complete and has DateSaved 0, the
// mark of no legacy save.
struct SavedDataPrevious {
    // File time of the legacy save; 0 when there is none.
    std::int64_t DateSaved = 0;
    TutorialPreviousSavedData Tutorial;
    SessionPreviousSavedData Session;
    DailyOfferPreviousSavedData DailyOffer;
    CoinsPreviousSavedData Coins;
    ScientificNotationData KnowledgePoints;
    // Limited to 32 bits: 3000000000 is rejected on reading, not cut down.
    std::int32_t Gems = 0;
    ResourcePreviousSavedData Resources;
    ResearchResourcePreviousSavedData Researches;
    FactoryResourcePreviousSavedData Factories;
    AutoTradePreviousSavedData AutoTrades;
    KnowledgePreviousSavedData Knowledges;
    DailyBonusPreviousSavedData DailyBonus;
    FreeDailyChestPreviousSavedData FreeDailyChest;
    TaskPreviousSavedData Tasks;
    AdsBoostersPreviousSavedData Boosters;
    AnalyticsPreviousSavedData Analytics;
};

}  // namespace Game::Data::Previous
