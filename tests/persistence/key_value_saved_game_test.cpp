/*
 * Exercises the encrypted save entry from both sides: records go in through Save, or are planted
 * in the preferences as hand-made text, and Load then shows what survives. The tests share no
 * state, since each builds its own in-memory preferences and names the same "Game" key. Unreadable
 * and impossible entries are told apart from values that can be repaired.
 */
#include "persistence/aes_encryption.h"
#include "persistence/key_value_saved_game.h"
#include "persistence/save_load_key_value_store.h"
#include "persistence/saved_data_json.h"
#include "sample_saved_data.h"

#include "support/memory_preferences.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using Data::SavedData;

TEST(KeyValueSavedGame, SavesEncipheredJsonWrittenAtOnceAndLoadsItBack) {
    Testing::MemoryPreferences preferences;
    KeyValueSavedGame store(preferences, "Game");
    store.Save(Testing::SampleSavedData());
    EXPECT_EQ(preferences.SaveCount, 1);
    EXPECT_EQ(AesEncryption::Decrypt(preferences.GetString("Game")), ToJson(Testing::SampleSavedData()));
    EXPECT_EQ(ToJson(store.Load()), ToJson(Testing::SampleSavedData()));
}

TEST(KeyValueSavedGame, NoEntryGivesAStartingRecordWithAFreshIdentifier) {
    Testing::MemoryPreferences preferences;
    KeyValueSavedGame store(preferences, "Game");
    const SavedData first = store.Load();
    EXPECT_TRUE(first.Tutorial.IsNeed);
    EXPECT_EQ(first.SystemData.Guid.size(), 36u);
    // Load does not keep the starting record it hands out, so a second call with nothing saved in
    // between makes a new identifier.
    EXPECT_NE(store.Load().SystemData.Guid, first.SystemData.Guid);
}

TEST(SaveLoadKeyValueStore, EntryThatDoesNotReadIsDeletedAndReportedAsNotLoaded) {
    // Each entry fails one stage later than the one before: decryption, then JSON parsing, then
    // the type of a single field.
    const std::string cases[] = {"not cipher text", AesEncryption::Encrypt(std::string_view("not json")),
                                 AesEncryption::Encrypt(std::string_view(R"({"Currency":{"Gems":"many"}})"))};
    for (const std::string& entry : cases) {
        Testing::MemoryPreferences preferences;
        preferences.SetString("Game", entry);
        preferences.SetString("Music", "on");
        // Starts as true so that false can come from LoadData alone.
        bool isLoad = true;
        const SavedData data = SaveLoadKeyValueStore::LoadData<SavedData>(preferences, "Game", isLoad);
        EXPECT_FALSE(isLoad) << entry;
        EXPECT_FALSE(preferences.HasKey("Game")) << entry;
        EXPECT_TRUE(preferences.HasKey("Music"));
        EXPECT_TRUE(data.SystemData.Guid.empty());
    }
}

TEST(KeyValueSavedGame, RecordWithImpossibleValuesIsNeitherStoredNorLoaded) {
    Testing::MemoryPreferences preferences;
    KeyValueSavedGame store(preferences, "Game");
    store.Save(Testing::SampleSavedData());
    SavedData bad = Testing::SampleSavedData();
    bad.Currency.Coins.Order = -2147483647;
    store.Save(bad);
    // The refused save leaves the earlier entry in place, so the sample's 42 gems are still there.
    EXPECT_EQ(store.Load().Currency.Gems, 42);

    // Written straight into the preferences to get past the check in Save and reach the one in
    // Load.
    preferences.SetString("Game", AesEncryption::Encrypt(ToJson(bad)));
    EXPECT_TRUE(store.Load().Tutorial.IsNeed);
}

TEST(KeyValueSavedGame, ValuesOutOfRangeLoadBroughtIntoRange) {
    Testing::MemoryPreferences preferences;
    KeyValueSavedGame store(preferences, "Game");
    SavedData damaged = Testing::SampleSavedData();
    damaged.Currency.Gems = -5;
    preferences.SetString("Game", AesEncryption::Encrypt(ToJson(damaged)));
    const SavedData loaded = store.Load();
    EXPECT_EQ(loaded.Currency.Gems, 0);
    // A negative count is raised to 0 without discarding the record around it.
    EXPECT_EQ(loaded.Factories.FactoryCollection, Testing::SampleSavedData().Factories.FactoryCollection);
}

}  // namespace
}  // namespace Game
