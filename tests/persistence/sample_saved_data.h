/*
 * Builds two filled-in save records, one in the current layout and one in the previous layout, as
 * fixed input for tests. Both functions return a fresh record by value, so a test can alter its
 * copy without affecting another. The JSON tests look for several of these values literally in the
 * written text, so a change here has to be matched there.
 */
#pragma once

#include "persistence/records/previous/saved_data_previous.h"
#include "persistence/records/saved_data.h"

namespace Game::Testing {

// A record with every field set to a value different from its default, so a round trip that
// drops or swaps any field shows up.
inline Data::SavedData SampleSavedData() {
    Data::SavedData d{};
    d.SystemData = {"0f8fad5b-d9cb-469f-a165-70867728950e", 133497144000000000};
    d.Currency = {42, {1.2345678901234567, 87}, {9.5, 3}};
    d.Prestige.Value = 2.5;
    d.Resources.ResourceCollection = {{1, 100}, {2, 0}, {3, 7}};
    d.Researches.ResearchLevel = 4;
    // 3.0000000000000004 is the next double after 3.0, so its text needs 17 significant digits;
    // with fewer it would read back as plain 3.0.
    d.Researches.ResearchCollection = {{1, true, {1.0, 0}}, {2, false, {3.0000000000000004, 12}}};
    d.Factories.FactoryCollection = {{1, 12}, {3, 1}};
    d.AutoTrade.AutoTradeCollection = {{1, 2, 3}};
    d.AutoBuilding = {true, {{{1, 5, 25}, {2, 0, 10}}}};
    d.Knowledges.KnowledgesCollection = {{1, 3, 2}};
    d.Tutorial = {true, 6};
    d.Session.LastDay = 133496928000000000;
    d.DailyBonus = {9, 2, 133497216000000000};
    d.FreeDailyChest = {133497100000000000, 3};
    d.DailyOffer = {2, 5, 1, true, false};
    d.Boosters.Boosters = {{"Coin", 133497150000000000}, {"Research", 0}};
    d.Analytics.FirstUpgradedFactories.Values = {1, 3};
    d.OfflineEarnings = {1800, {2.5, 3}, {7.2, 2}, {1.8, 3}};
    d.Purchases.Transactions = {{"test-1", "gems_pack_1"}};
    d.Statistics = {5400.5, {1.5, 6}, {2.5, 9}, 2, 7, {3.0, 4}};
    return d;
}

inline Data::Previous::SavedDataPrevious SamplePreviousSavedData() {
    Data::Previous::SavedDataPrevious p{};
    p.DateSaved = 133497000000000000;
    p.Tutorial = {false, 9};
    p.Session.LastDay = 133496900000000000;
    p.DailyOffer = {3, 4, 2, false, true};
    p.Coins = {2.5, {7.25, 6}};
    p.KnowledgePoints = {3.5, 2};
    p.Gems = 17;
    // Id 2 stands before Id 1, so code that sorted the list would change the text of a round trip.
    p.Resources.ResourceCollection = {{2, 30}, {1, 10}};
    p.Researches = {5, {{1, true, {2.0, 1}}, {4, false, {6.5, 3}}}};
    p.Factories.FactoryCollection = {{1, 20}, {2, 4}};
    // The last list is written under AutoBuidingCollection, its items in the order UID, Level,
    // TargetLevel.
    p.AutoTrades = {true, {{1, 3, 2}}, {{1, 7, 30}, {2, 1, 5}}};
    p.Knowledges.KnowledgesCollection = {{1, 4, 1}};
    p.DailyBonus = {12, 5, 133497300000000000};
    p.FreeDailyChest = {133496800000000000, 4};
    p.Tasks.TasksCollection = {{1, {1.0, 2}}};
    p.Boosters.AdsBoostersCollection = {{"Knowledge", 133497010000000000}};
    p.Analytics.FirstUpgradedFactories.Values = {2};
    return p;
}

}  // namespace Game::Testing
