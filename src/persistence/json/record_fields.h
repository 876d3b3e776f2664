/*
 * Pairs JSON member names with pointers to C++ members, as compile-time tuples that the generic
 * Read and Write walk with std::apply. Write emits a tuple in its order; Read looks each key up in
 * it and recurses into the matching member, whose C++ type decides how the value is parsed. A
 * member left out of its table still compiles but is neither saved nor loaded. A name changed here
 * no longer matches existing saves: their value is skipped as unknown and the member keeps its
 * default. The first group of tables describes the current record, the second the earlier layout.
 */
#pragma once

// The field table of every saved record: member names and their order in the JSON text.
// One table per record serves both reading and writing, so the two cannot drift apart.

#include "persistence/records/previous/saved_data_previous.h"
#include "persistence/records/saved_data.h"

#include <tuple>

namespace Game::Json {

// Value differs from entry to entry, so a table has to be a tuple and not an array. The member's
// type travels with the pointer, which lets Read and Write pick their branch at compile time.
template <typename Record, typename Value>
struct Field {
    // Written between quotes without escaping, so it must hold no quote, backslash or control
    // character. Reading compares it with the key exactly, case included.
    const char* Name;
    Value Record::*Pointer;
};

// Deduces both type parameters from the member pointer: F("Value", &R::Value) in the
// PrestigeSavedData table gives a Field<PrestigeSavedData, double>.
template <typename Record, typename Value>
constexpr Field<Record, Value> F(const char* name, Value Record::*member) {
    return {name, member};
}

// Declared without a definition, so reading or writing a record that has no table fails to compile
// instead of producing an empty object.
template <typename T> struct RecordFields;

// Specializes RecordFields, so it must be used inside this namespace. R names the record within
// the entries, and the variadic part lets them be separated by commas. Tables may stand in any
// order: a pointer to a nested record does not need that record's table until Read or Write is
// instantiated.
#define CHAINWORKS_RECORD(Type, ...)                              \
    template <> struct RecordFields<Type> {                       \
        using R = Type;                                           \
        static constexpr auto Fields = std::make_tuple(__VA_ARGS__); \
    }

namespace D = ::Game::Data;
namespace P = ::Game::Data::Previous;

// An amount of this type is a nested object, "Coins":{"Mantissa":...,"Order":...}. A plain number
// in its place is rejected on reading.
CHAINWORKS_RECORD(D::ScientificNotationData, F("Mantissa", &R::Mantissa), F("Order", &R::Order));

CHAINWORKS_RECORD(D::SystemData, F("Guid", &R::Guid), F("DateSaved", &R::DateSaved),
                  F("LatestTime", &R::LatestTime));
CHAINWORKS_RECORD(D::GameCurrencySavedData, F("Gems", &R::Gems), F("Coins", &R::Coins),
                  F("KnowledgePoints", &R::KnowledgePoints));
CHAINWORKS_RECORD(D::PrestigeSavedData, F("Value", &R::Value));
CHAINWORKS_RECORD(::CraftResourceSavedData, F("Id", &R::Id), F("Value", &R::Value));
// A collection record adds an object level around its list, as in
// {"ResourceCollection":[{"Id":3,"Value":20}]}. The list's name is part of the stored format.
CHAINWORKS_RECORD(::CraftResourceCollectionSavedData, F("ResourceCollection", &R::ResourceCollection));
CHAINWORKS_RECORD(D::ResearchResourceSavedData, F("Id", &R::Id), F("IsResearched", &R::IsResearched),
                  F("ResearchPoints", &R::ResearchPoints));
CHAINWORKS_RECORD(D::ResearchResourceCollectionSavedData, F("ResearchLevel", &R::ResearchLevel),
                  F("ResearchCollection", &R::ResearchCollection));
CHAINWORKS_RECORD(D::FactoryResourceSavedData, F("Id", &R::Id), F("Level", &R::Level));
CHAINWORKS_RECORD(D::FactoryResourceCollectionSavedData, F("FactoryCollection", &R::FactoryCollection));
CHAINWORKS_RECORD(D::AutoTradeSavedData, F("Id", &R::Id), F("Level", &R::Level),
                  F("ActiveMerchants", &R::ActiveMerchants));
CHAINWORKS_RECORD(D::AutoTradeCollectionSavedData, F("AutoTradeCollection", &R::AutoTradeCollection));
CHAINWORKS_RECORD(D::AutoBuildingSavedData, F("Id", &R::Id), F("Level", &R::Level),
                  F("TargetLevel", &R::TargetLevel));
// The list is optional in the record, but the absent state does not survive a save: it is written
// as [] and reads back as a present, empty list. Only a missing or null member reads as absent.
CHAINWORKS_RECORD(D::AutoBuildingCollectionSavedData, F("IsActive", &R::IsActive),
                  F("AutoBuildingCollection", &R::AutoBuildingCollection));
CHAINWORKS_RECORD(D::KnowledgeResourceSavedData, F("Id", &R::Id), F("Level", &R::Level),
                  F("BonusLevel", &R::BonusLevel));
CHAINWORKS_RECORD(D::KnowledgeResourceCollectionSavedData, F("KnowledgesCollection", &R::KnowledgesCollection));
CHAINWORKS_RECORD(D::TutorialSavedData, F("IsNeed", &R::IsNeed), F("Number", &R::Number));
CHAINWORKS_RECORD(D::SessionSavedData, F("LastDay", &R::LastDay));
// The stored name is "DateNextRecive", unlike the C++ member. Spelling it like the member would
// make existing saves load with DateNextReceive at 0.
CHAINWORKS_RECORD(D::DailyBonusSavedData, F("TotalDaysReceived", &R::TotalDaysReceived),
                  F("DaysReceived", &R::DaysReceived), F("DateNextRecive", &R::DateNextReceive));
// Both date names keep their stored spelling. A text without "CalendarDateRecived" leaves that
// member at 0, which the record defines as not known.
CHAINWORKS_RECORD(D::FreeDailyChestSavedData, F("DateRecived", &R::DateReceived), F("Day", &R::Day),
                  F("CalendarDateRecived", &R::CalendarDateReceived));
// "IsResived" is a different spelling again from the other tables and must also stay: with another
// name, an offer saved as received would load as not received.
CHAINWORKS_RECORD(D::DailyOfferSavedData, F("Step", &R::Step), F("CountImpression", &R::CountImpression),
                  F("OfferNumber", &R::OfferNumber), F("IsResived", &R::IsReceived), F("IsShowed", &R::IsShowed));
CHAINWORKS_RECORD(D::BoosterSavedData, F("Type", &R::Type), F("EndTime", &R::EndTime));
// The root section and its list share a name, so the text nests them:
// "Boosters":{"Boosters":[...]}.
CHAINWORKS_RECORD(D::BoosterCollectionSavedData, F("Boosters", &R::Boosters));
// The member is a ListHolder, which adds a "Values" level:
// "FirstUpgradedFactories":{"Values":[3,7]}. A bare array here is rejected.
CHAINWORKS_RECORD(D::AnalyticsSavedData, F("FirstUpgradedFactories", &R::FirstUpgradedFactories));
// Seconds is a double, so 90 is written as 90.0, while reading accepts both forms.
CHAINWORKS_RECORD(D::OfflineEarningsSavedData, F("Seconds", &R::Seconds), F("Coins", &R::Coins),
                  F("ResearchPoints", &R::ResearchPoints), F("KnowledgePoints", &R::KnowledgePoints));
CHAINWORKS_RECORD(D::PurchaseTransactionSavedData, F("Id", &R::Id), F("ProductId", &R::ProductId));
CHAINWORKS_RECORD(D::PurchasesSavedData, F("Transactions", &R::Transactions));
CHAINWORKS_RECORD(D::StatisticsSavedData, F("SecondsPlayed", &R::SecondsPlayed),
                  F("CoinsEarnedThisRun", &R::CoinsEarnedThisRun), F("CoinsEarnedInAll", &R::CoinsEarnedInAll),
                  F("PrestigeResets", &R::PrestigeResets), F("FactoriesBuilt", &R::FactoriesBuilt),
                  F("BestCoinsPerMinute", &R::BestCoinsPerMinute));
// The root of the current save; this order is the order of the sections in the text. A section
// that is missing or null keeps its defaults, so a section can be added without making older texts
// unreadable. A wrong type deeper down is reported by its path, ending for example in
// Factories.FactoryCollection[2].Level.
CHAINWORKS_RECORD(D::SavedData, F("SystemData", &R::SystemData), F("Currency", &R::Currency),
                  F("Prestige", &R::Prestige), F("Resources", &R::Resources), F("Researches", &R::Researches),
                  F("Factories", &R::Factories), F("AutoTrade", &R::AutoTrade), F("AutoBuilding", &R::AutoBuilding),
                  F("Knowledges", &R::Knowledges), F("Tutorial", &R::Tutorial), F("Session", &R::Session),
                  F("DailyBonus", &R::DailyBonus), F("FreeDailyChest", &R::FreeDailyChest),
                  F("DailyOffer", &R::DailyOffer), F("Boosters", &R::Boosters), F("Analytics", &R::Analytics),
                  F("OfflineEarnings", &R::OfflineEarnings), F("Purchases", &R::Purchases),
                  F("Statistics", &R::Statistics));

// From here on the tables serve the earlier layout. A table belongs to one C++ type, so even
// records shaped like their current counterparts need their own.
CHAINWORKS_RECORD(P::TutorialPreviousSavedData, F("IsNeed", &R::IsNeed), F("Number", &R::Number));
CHAINWORKS_RECORD(P::SessionPreviousSavedData, F("LastDay", &R::LastDay));
CHAINWORKS_RECORD(P::DailyOfferPreviousSavedData, F("Step", &R::Step), F("CountImpression", &R::CountImpression),
                  F("OfferNumber", &R::OfferNumber), F("IsResived", &R::IsReceived), F("IsShowed", &R::IsShowed));
CHAINWORKS_RECORD(P::CoinsPreviousSavedData, F("Multiplier", &R::Multiplier), F("Coins", &R::Coins));
// Entries in this layout are identified by "UID", not "Id"; an "Id" key would be ignored and UID
// would stay 0.
CHAINWORKS_RECORD(P::ConcreteResoucePreviousSavedData, F("UID", &R::UID), F("Value", &R::Value));
CHAINWORKS_RECORD(P::ResourcePreviousSavedData, F("ResourceCollection", &R::ResourceCollection));
CHAINWORKS_RECORD(P::ConcreteResearchResourcePreviousSavedData, F("UID", &R::UID),
                  F("IsResearched", &R::IsResearched), F("ResearchPoints", &R::ResearchPoints));
CHAINWORKS_RECORD(P::ResearchResourcePreviousSavedData, F("ResearchLevel", &R::ResearchLevel),
                  F("ResearchCollection", &R::ResearchCollection));
CHAINWORKS_RECORD(P::ConcreteFactoryResourcePreviousSavedData, F("UID", &R::UID), F("Level", &R::Level));
CHAINWORKS_RECORD(P::FactoryResourcePreviousSavedData, F("FactoryCollection", &R::FactoryCollection));
CHAINWORKS_RECORD(P::ConcreteAutoTradePreviousSavedData, F("UID", &R::UID), F("Level", &R::Level),
                  F("ActiveMerchants", &R::ActiveMerchants));
CHAINWORKS_RECORD(P::ConcreteAutoBuildingPreviousSavedData, F("UID", &R::UID), F("Level", &R::Level),
                  F("TargetLevel", &R::TargetLevel));
// One object holds the switch and both lists, which the current record splits into AutoTrade and
// AutoBuilding. "AutoBuidingCollection" is the stored spelling.
CHAINWORKS_RECORD(P::AutoTradePreviousSavedData, F("IsActiveAutoBuilding", &R::IsActiveAutoBuilding),
                  F("AutoTradeCollection", &R::AutoTradeCollection),
                  F("AutoBuidingCollection", &R::AutoBuidingCollection));
CHAINWORKS_RECORD(P::ConcreteKnowledgeResourcePreviousSavedData, F("UID", &R::UID), F("Level", &R::Level),
                  F("BonusLevel", &R::BonusLevel));
CHAINWORKS_RECORD(P::KnowledgePreviousSavedData, F("KnowledgesCollection", &R::KnowledgesCollection));
CHAINWORKS_RECORD(P::DailyBonusPreviousSavedData, F("TotalDaysReceived", &R::TotalDaysReceived),
                  F("DaysReceived", &R::DaysReceived), F("DateNextRecive", &R::DateNextReceive));
CHAINWORKS_RECORD(P::FreeDailyChestPreviousSavedData, F("DateRecived", &R::DateReceived), F("Day", &R::Day));
CHAINWORKS_RECORD(P::ConcreteTaskPreviousSavedData, F("UID", &R::UID), F("Progress", &R::Progress));
CHAINWORKS_RECORD(P::TaskPreviousSavedData, F("TasksCollection", &R::TasksCollection));
CHAINWORKS_RECORD(P::ConcreteAdsBoosterPreviousSavedData, F("Type", &R::Type), F("EndTime", &R::EndTime));
CHAINWORKS_RECORD(P::AdsBoostersPreviousSavedData, F("AdsBoostersCollection", &R::AdsBoostersCollection));
CHAINWORKS_RECORD(P::AnalyticsPreviousSavedData, F("FirstUpgradedFactories", &R::FirstUpgradedFactories));
// DateSaved, Gems and KnowledgePoints sit directly at the root here, whereas the current layout
// groups them under SystemData and Currency.
CHAINWORKS_RECORD(P::SavedDataPrevious, F("DateSaved", &R::DateSaved), F("Tutorial", &R::Tutorial),
                  F("Session", &R::Session), F("DailyOffer", &R::DailyOffer), F("Coins", &R::Coins),
                  F("KnowledgePoints", &R::KnowledgePoints), F("Gems", &R::Gems), F("Resources", &R::Resources),
                  F("Researches", &R::Researches), F("Factories", &R::Factories), F("AutoTrades", &R::AutoTrades),
                  F("Knowledges", &R::Knowledges), F("DailyBonus", &R::DailyBonus),
                  F("FreeDailyChest", &R::FreeDailyChest), F("Tasks", &R::Tasks), F("Boosters", &R::Boosters),
                  F("Analytics", &R::Analytics));

#undef CHAINWORKS_RECORD

}  // namespace Game::Json
