#include "economy/prestige_reset.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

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
    d.AutoBuilding = {false, {{{9, 1, 1}}}};
    d.Knowledges.KnowledgesCollection = {{9, 1, 1}};
    d.Tutorial = {false, 1};
    d.Session.LastDay = 1;
    d.DailyBonus = {1, 1, 1};
    d.FreeDailyChest = {1, 1};
    d.DailyOffer = {1, 1, 1, false, true};
    d.Boosters.Boosters = {{"Knowledge", 1}};
    d.Analytics.FirstUpgradedFactories.Values = {9};
    d.OfflineEarnings = {60, {1.0, 0}, {1.0, 0}, {1.0, 0}};
    d.Purchases.Transactions = {{"start", "start"}};
    d.Statistics = {1.0, {1.0, 0}, {1.0, 0}, 1, 1, {1.0, 0}};
    return d;
}

// Keeps the last record written, so a test can tell whether a save happened and inspect it. Its
// new-game record is the distinct one, which shows that the reset asks the store for it.
class RecordingStore final : public ISaveLoadSavedGame {
public:
    void Save(const Data::SavedData& savedData) override { saved = savedData; }
    Data::SavedData Load() override { return saved.value_or(CreateStartSavedData()); }
    Data::SavedData CreateStartSavedData() override { return DistinctStart(); }
    std::optional<Data::SavedData> saved;
};

enum class From { Old, Start, Argument, OldCountedOnce };

// Where each part of the next run's record comes from, as the game's design states it. Every
// member of the record must appear here, so a member added later cannot slip through.
struct Source {
    const char* pointer;
    From from;
};
constexpr Source Sources[] = {
    {"/SystemData", From::Old},
    {"/Currency/Gems", From::Old},
    {"/Currency/Coins", From::Start},
    {"/Currency/KnowledgePoints", From::Old},
    {"/Prestige/Value", From::Argument},
    {"/Resources", From::Start},
    {"/Researches/ResearchLevel", From::Argument},
    {"/Researches/ResearchCollection", From::Start},
    {"/Factories", From::Start},
    {"/AutoTrade", From::Old},
    {"/AutoBuilding", From::Old},
    {"/Knowledges", From::Old},
    {"/Tutorial", From::Old},
    {"/Session", From::Old},
    {"/DailyBonus", From::Old},
    {"/FreeDailyChest", From::Old},
    {"/DailyOffer", From::Old},
    {"/Boosters", From::Old},
    {"/Analytics", From::Old},
    // An offline reward left untaken was priced on the old run; the store's transactions stay
    // credited in every run.
    {"/OfflineEarnings", From::Start},
    {"/Purchases", From::Old},
    // The statistics span every run: only this run's coins start over, and the reset counts.
    {"/Statistics/SecondsPlayed", From::Old},
    {"/Statistics/CoinsEarnedThisRun", From::Start},
    {"/Statistics/CoinsEarnedInAll", From::Old},
    {"/Statistics/PrestigeResets", From::OldCountedOnce},
    {"/Statistics/FactoriesBuilt", From::Old},
    {"/Statistics/BestCoinsPerMinute", From::Old},
};

// The leaf members of a JSON object, as JSON pointers (lists count as leaves).
void Leaves(const nlohmann::json& value, const std::string& at, std::set<std::string>& out) {
    // Paths grow on the way down, so the gems end up as "/Currency/Gems". A list is recorded as
    // one path and its elements are not visited.
    if (!value.is_object()) {
        out.insert(at);
        return;
    }
    for (const auto& [key, member] : value.items()) Leaves(member, at + "/" + key, out);
}

void ExpectTakenFieldByField(const Data::SavedData& next, const Data::SavedData& old,
                             const Data::SavedData& start, double prestige, int researchLevel) {
    const auto nextJson = nlohmann::json::parse(ToJson(next));
    const auto oldJson = nlohmann::json::parse(ToJson(old));
    const auto startJson = nlohmann::json::parse(ToJson(start));
    std::set<std::string> uncovered;
    Leaves(nextJson, "", uncovered);
    for (const Source& s : Sources) {
        SCOPED_TRACE(s.pointer);
        const nlohmann::json::json_pointer pointer(s.pointer);
        // The two records differ here, so taking the part from the wrong one shows.
        ASSERT_NE(oldJson.at(pointer), startJson.at(pointer));
        switch (s.from) {
            case From::Old: EXPECT_EQ(nextJson.at(pointer), oldJson.at(pointer)); break;
            case From::Start: EXPECT_EQ(nextJson.at(pointer), startJson.at(pointer)); break;
            case From::Argument: break;
            case From::OldCountedOnce: EXPECT_EQ(nextJson.at(pointer), oldJson.at(pointer).get<int>() + 1); break;
        }
        std::erase_if(uncovered, [&](const std::string& leaf) { return leaf.rfind(s.pointer, 0) == 0; });
    }
    EXPECT_TRUE(uncovered.empty()) << "members without a source: " << *uncovered.begin();
    EXPECT_EQ(next.Prestige.Value, prestige);
    EXPECT_EQ(next.Researches.ResearchLevel, researchLevel);
}

TEST(PrestigeResetTest, TheNextRunStartsOverInProductionAndKeepsEverythingElse) {
    const Data::SavedData old = Testing::SampleSavedData();
    const Data::SavedData start = DistinctStart();
    // Neither record's multiplier nor research level: the arguments win over both.
    ExpectTakenFieldByField(CreatePrestigeSavedData(old, start, 3.75, 7), old, start, 3.75, 7);
}

TEST(PrestigeResetTest, AMultiplierThatIsNoFiniteNumberIsWrittenAsAStorableOne) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double largest = std::numeric_limits<double>::max();
    const Data::SavedData old = Testing::SampleSavedData();
    struct Case {
        double prestige;
        double expected;
    };
    // JSON has no infinity or NaN. Positive infinity is therefore stored as the largest double,
    // while NaN and negative infinity keep the old record's multiplier.
    for (const Case& c : {Case{inf, largest}, Case{largest, largest},
                          Case{std::numeric_limits<double>::quiet_NaN(), old.Prestige.Value},
                          Case{-inf, old.Prestige.Value}}) {
        SCOPED_TRACE(c.prestige);
        EXPECT_EQ(CreatePrestigeSavedData(old, DistinctStart(), c.prestige, 2).Prestige.Value, c.expected);
    }
}

TEST(PrestigeResetTest, TheRecordIsWrittenThroughTheStoreFromItsNewGameRecord) {
    RecordingStore store;
    const Data::SavedData old = Testing::SampleSavedData();
    SavePrestigeReset(store, old, 1.5, 9);
    // Stops the test here if nothing was saved, because the next line reads the stored record.
    ASSERT_TRUE(store.saved.has_value());
    ExpectTakenFieldByField(*store.saved, old, DistinctStart(), 1.5, 9);
}

}  // namespace
}  // namespace Game
