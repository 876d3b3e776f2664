#include "economy/prestige_reset.h"

#include <gtest/gtest.h>

#include <optional>

#include "persistence/sample_saved_data.h"
#include "persistence/saved_data_json.h"

namespace Game {
namespace {

// A new game's record in which every field differs from the sample's, so taking a field from
// the wrong record shows up.
Data::SavedData DistinctStart() {
    Data::SavedData d{};
    d.SystemData = {"11111111-2222-4333-8444-555555555555", 0};
    d.Currency = {1, {1.5, 1}, {5.5, 1}};
    d.Prestige.Value = 1;
    d.Resources.ResourceCollection = {{9, 1}};
    d.Researches.ResearchLevel = 1;
    d.Researches.ResearchCollection = {{9, false, {2.0, 0}}};
    d.Factories.FactoryCollection = {{9, 1}};
    d.AutoTrade.AutoTradeCollection = {{9, 1, 1}};
    d.AutoBuilding = {false, {{9, 1, 1}}};
    d.Knowledges.KnowledgesCollection = {{9, 1, 1}};
    d.Tutorial = {false, 1};
    d.Session.LastDay = 1;
    d.DailyBonus = {1, 1, 1};
    d.FreeDailyChest = {1, 1};
    d.DailyOffer = {1, 1, 1, false, true};
    d.Boosters.Boosters = {{"Knowledge", 1}};
    d.Analytics.FirstUpgradedFactories.Values = {9};
    return d;
}

// What the next run keeps, written out from the old record field by field.
Data::SavedData Expected(const Data::SavedData& old, const Data::SavedData& start, double prestige,
                         int level) {
    Data::SavedData e{};
    e.SystemData = old.SystemData;
    e.Currency = {old.Currency.Gems, start.Currency.Coins, old.Currency.KnowledgePoints};
    e.Prestige.Value = prestige;
    e.Resources = start.Resources;
    e.Researches = {level, start.Researches.ResearchCollection};
    e.Factories = start.Factories;
    e.AutoTrade = old.AutoTrade;
    e.AutoBuilding = old.AutoBuilding;
    e.Knowledges = old.Knowledges;
    e.Tutorial = old.Tutorial;
    e.Session = old.Session;
    e.DailyBonus = old.DailyBonus;
    e.FreeDailyChest = old.FreeDailyChest;
    e.DailyOffer = old.DailyOffer;
    e.Boosters = old.Boosters;
    e.Analytics = old.Analytics;
    return e;
}

class RecordingStore final : public ISaveLoadSavedGame {
public:
    void Save(const Data::SavedData& savedData) override { saved = savedData; }
    Data::SavedData Load() override { return saved.value_or(CreateStartSavedData()); }
    Data::SavedData CreateStartSavedData() override { return DistinctStart(); }
    std::optional<Data::SavedData> saved;
};

TEST(PrestigeResetTest, TheNextRunStartsOverInProductionAndKeepsEverythingElse) {
    const Data::SavedData old = Testing::SampleSavedData();
    const Data::SavedData start = DistinctStart();
    const Data::SavedData next = CreatePrestigeSavedData(old, start, 3.75, 7);
    EXPECT_EQ(ToJson(next), ToJson(Expected(old, start, 3.75, 7)));
    EXPECT_NE(ToJson(next), ToJson(old));
}

TEST(PrestigeResetTest, TheRecordIsWrittenThroughTheStoreFromItsNewGameRecord) {
    RecordingStore store;
    const Data::SavedData old = Testing::SampleSavedData();
    SavePrestigeReset(store, old, 1.5, old.Researches.ResearchLevel);
    ASSERT_TRUE(store.saved.has_value());
    EXPECT_EQ(ToJson(*store.saved),
              ToJson(Expected(old, DistinctStart(), 1.5, old.Researches.ResearchLevel)));
}

}  // namespace
}  // namespace Game
