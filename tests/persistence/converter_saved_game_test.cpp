/*
 * Checks a store that has two sources when it loads: the save file and an older entry in the
 * preferences. The entry is converted only when its date is later than that of the file, and it is
 * retired once the converted record has been written to the file. The tests make new stores over
 * the same in-memory files and preferences, so what one step leaves for the next has to lie there
 * and not in a store object. The gems tell the sources apart: 42 come from the file, 17 from the
 * entry.
 */
#include "persistence/aes_encryption.h"
#include "persistence/converter_saved_game.h"
#include "persistence/key_value_previous_saved_game.h"
#include "persistence/saved_data_json.h"
#include "sample_saved_data.h"

#include "support/fake_clock.h"
#include "support/memory_files.h"
#include "support/memory_log.h"
#include "support/memory_preferences.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using Data::SavedData;
using Data::Previous::SavedDataPrevious;

class ConverterSavedGameTest : public testing::Test {
protected:
    // Gives a new store on each call, like a new start of the game over the same data.
    ConverterSavedGame Store() { return ConverterSavedGame(files, preferences, log, clock, "SavedGame"); }
    // Writes through the plain file store under the name that Store() reads. A failed ASSERT in
    // here leaves this helper only; the test itself would go on.
    void SaveFile(std::int64_t dateSaved) {
        SavedData d = Testing::SampleSavedData();
        d.SystemData.DateSaved = dateSaved;
        ASSERT_TRUE(FileSavedGame(files, log, clock, "SavedGame").TrySave(d));
    }
    // The preferences key is "SavedData", while the file is named "SavedGame"; the two must not be
    // mixed up.
    void SaveLegacy(std::int64_t dateSaved) {
        SavedDataPrevious p = Testing::SamplePreviousSavedData();
        p.DateSaved = dateSaved;
        KeyValuePreviousSavedGame(preferences, "SavedData").Save(p);
    }

    Testing::MemoryFiles files;
    Testing::MemoryPreferences preferences;
    Testing::MemoryLog log;
    Testing::FakeClock clock;
};

TEST_F(ConverterSavedGameTest, WithoutALegacyEntryLoadsWhatTheFileHolds) {
    SaveFile(500);
    const SavedData loaded = Store().Load();
    SavedData expected = Testing::SampleSavedData();
    expected.SystemData.DateSaved = 500;
    EXPECT_EQ(ToJson(loaded), ToJson(expected));
    // A second store reads the same Guid, so loading an existing file does not make a new one.
    EXPECT_EQ(Store().Load().SystemData.Guid, expected.SystemData.Guid);
}

TEST_F(ConverterSavedGameTest, NewerLegacyEntryIsConvertedFieldByField) {
    SaveFile(100);
    SaveLegacy(200);
    const SavedData converted = Store().Load();

    SavedData expected{};
    // The Guid is made during the conversion, so it is taken from the result and checked
    // separately below. The date is 0 although the entry had 200: it is not carried over.
    expected.SystemData = {converted.SystemData.Guid, 0};
    // The rest is written out by hand. The comparison covers the whole JSON, so a field not set
    // here has to come out of the conversion with its default.
    expected.Currency = {17, {7.25, 6}, {3.5, 2}};
    expected.Prestige.Value = 2.5;
    expected.Resources.ResourceCollection = {{2, 30}, {1, 10}};
    expected.Researches = {5, {{1, true, {2.0, 1}}, {4, false, {6.5, 3}}}};
    expected.Factories.FactoryCollection = {{1, 20}, {2, 4}};
    expected.AutoTrade.AutoTradeCollection = {{1, 3, 2}};
    expected.AutoBuilding = {true, {{{1, 7, 30}, {2, 1, 5}}}};
    expected.Knowledges.KnowledgesCollection = {{1, 4, 1}};
    expected.Tutorial = {false, 9};
    expected.Session.LastDay = 133496900000000000;
    expected.DailyBonus = {12, 5, 133497300000000000};
    expected.FreeDailyChest = {133496800000000000, 4};
    expected.DailyOffer = {3, 4, 2, false, true};
    expected.Boosters.Boosters = {{"Knowledge", 133497010000000000}};
    expected.Analytics.FirstUpgradedFactories.Values = {2};
    EXPECT_EQ(ToJson(converted), ToJson(expected));
    // A GUID in text form has 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(converted.SystemData.Guid.size(), 36u);
    EXPECT_NE(converted.SystemData.Guid, Testing::SampleSavedData().SystemData.Guid);
    EXPECT_TRUE(log.Contains("converted the legacy save"));
}

TEST_F(ConverterSavedGameTest, LegacyEntryWinsOverAMissingFile) {
    // With no file, even the small date of 1 is enough for the entry to be used.
    SaveLegacy(1);
    EXPECT_EQ(Store().Load().Currency.Gems, 17);
}

TEST_F(ConverterSavedGameTest, OlderOrEqualLegacyEntryIsIgnored) {
    // Covers both sides of the limit: 99 is older than the file's 100, and 100 is equal. On a tie
    // the file is kept.
    for (const std::int64_t legacyDate : {std::int64_t{99}, std::int64_t{100}}) {
        SaveFile(100);
        SaveLegacy(legacyDate);
        EXPECT_EQ(Store().Load().Currency.Gems, 42) << legacyDate;
    }
}

TEST_F(ConverterSavedGameTest, SavingAFileRecordLeavesTheLegacyEntry) {
    SaveFile(300);
    SaveLegacy(200);
    // Taken in its stored, encrypted form, so even writing the same entry again under another
    // encryption would be noticed.
    const std::string legacy = preferences.GetString("SavedData");
    ConverterSavedGame store = Store();
    SavedData current = store.Load();
    current.SystemData.DateSaved = 400;
    store.Save(current);
    EXPECT_EQ(preferences.GetString("SavedData"), legacy);
    EXPECT_EQ(ToJson(Store().Load()), ToJson(current));
}

// A legacy entry dated ahead of the clock (here two days) would win over the file at every
// start. Once its converted record is in the file, the entry is kept as a file and removed
// from the preferences, so the progress made since stays.
TEST_F(ConverterSavedGameTest, ConvertedRecordWrittenToTheFileRetiresTheLegacyEntry) {
    const std::int64_t now = Game::Platform::ToFileTime(clock.Now());
    // File time counts steps of 100 nanoseconds, 10000000 to the second, so two days are
    // 1728000000000. The LL keeps the product in 64 bits; it would not fit in a 32-bit int.
    const std::int64_t twoDays = 48LL * 3600 * 10000000;
    SaveFile(now - 1000);
    SaveLegacy(now + twoDays);
    // Read before the save, which removes the entry. The kept file has to hold this decrypted
    // JSON, not the encrypted text.
    const std::string legacyJson = AesEncryption::Decrypt(preferences.GetString("SavedData")).value();

    SavedData played = Store().Load();
    ASSERT_EQ(played.Currency.Gems, 17);
    played.Currency.Gems = 18;  // the play since the conversion
    played.SystemData.DateSaved = now;
    // The saving store is not the one that converted, so it has to recognise the converted record
    // without help from the other object.
    Store().Save(played);  // the game saves through a store of its own

    EXPECT_FALSE(preferences.HasKey("SavedData"));
    EXPECT_FALSE(preferences.HasKey(ConverterSavedGame::ConvertedGuidKey));
    EXPECT_EQ(files.Content.at("/data/SavedData.legacy-" + std::to_string(now) + ".json"), legacyJson);
    // The entry's date is still ahead of the clock, but the entry is gone, so the 18 gems of the
    // play since then load.
    EXPECT_EQ(Store().Load().Currency.Gems, 18);
    EXPECT_EQ(Store().Load().SystemData.Guid, played.SystemData.Guid);
}

TEST_F(ConverterSavedGameTest, AFailedSaveOfTheConvertedRecordKeepsTheLegacyEntry) {
    SaveLegacy(200);
    SavedData converted = Store().Load();
    // The entry may go only after the file has been written. Removing it first would leave the
    // progress in neither place when the write fails.
    files.FailNextWrite = true;
    Store().Save(converted);
    EXPECT_TRUE(preferences.HasKey("SavedData"));
    EXPECT_EQ(Store().Load().Currency.Gems, 17);
}

TEST_F(ConverterSavedGameTest, LegacyEntryWithImpossibleValuesIsNotConverted) {
    SaveFile(100);
    SavedDataPrevious p = Testing::SamplePreviousSavedData();
    p.DateSaved = 200;
    // The largest 32-bit int. Such an order is refused and not repaired, so the whole entry is
    // passed over, and the file loads although it is older (100 against 200).
    p.KnowledgePoints.Order = 2147483647;
    KeyValuePreviousSavedGame(preferences, "SavedData").Save(p);
    EXPECT_EQ(Store().Load().Currency.Gems, 42);
    EXPECT_TRUE(log.Contains("Currency.KnowledgePoints has an order out of range"));
}

TEST(KeyValuePreviousSavedGame, ClearDeletesTheEntryAndWritesAtOnce) {
    Testing::MemoryPreferences preferences;
    KeyValuePreviousSavedGame store(preferences, "SavedData");
    store.Save(Testing::SamplePreviousSavedData());
    EXPECT_EQ(store.Load().Gems, 17);
    store.Clear();
    EXPECT_FALSE(preferences.HasKey("SavedData"));
    // One write for Save and one for Clear: neither waits for a later flush.
    EXPECT_EQ(preferences.SaveCount, 2);
    // Loading without an entry gives a record dated 0 and no error.
    EXPECT_EQ(store.Load().DateSaved, 0);
}

}  // namespace
}  // namespace Game
