/*
 * Checks a store that keeps an encrypted save, its backup and a temporary file. A save writes the
 * temporary file, moves the current save to the backup and renames the temporary file into place;
 * a load takes the main file, else the backup or a newer complete temporary file, else starts a
 * new game. Files that cannot be read as a save are put aside, values out of range are repaired,
 * and impossible ones are refused. Many tests plant file contents directly and load with a new
 * store, so nothing rests on what a store remembers. The cipher settings are shared by the whole
 * process, so a test that changes them must put them back.
 */
#include "core/level_caps.h"
#include "persistence/aes_encryption.h"
#include "persistence/base64.h"
#include "persistence/file_saved_game.h"
#include "persistence/save_access_error.h"
#include "persistence/save_codec.h"
#include "persistence/saved_data_json.h"
#include "platform/disk_files.h"
#include "sample_saved_data.h"

#include "support/fake_clock.h"
#include "support/memory_files.h"
#include "support/memory_log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

namespace Game {
namespace {

using Data::SavedData;

class FileSavedGameTest : public testing::Test {
protected:
    // Gives a new store on each call, which knows nothing about earlier saves. Tests about one
    // store saving several times keep it in a variable.
    FileSavedGame Store() { return FileSavedGame(files, log, clock, "SavedGame"); }
    // The name under which a damaged main file is put aside: its path, ".corrupt-" and the clock's
    // file time. The tests do not move the fake clock, so the name can be worked out after the
    // load as well.
    std::string Corrupt() const {
        return "/data/SavedGame.quel.corrupt-" + std::to_string(Game::Platform::ToFileTime(clock.Now()));
    }

    Testing::MemoryFiles files;
    Testing::MemoryLog log;
    Testing::FakeClock clock;
    const std::string path = "/data/SavedGame.quel";
};

// Differs from the sample in two places, 777 gems instead of 42 and one more factory, so a test
// can tell which of two saves was loaded.
SavedData Other() {
    SavedData d = Testing::SampleSavedData();
    d.Currency.Gems = 777;
    d.Factories.FactoryCollection.push_back({9, 99});
    return d;
}

TEST_F(FileSavedGameTest, SavedRecordLoadsBackEqualFromABase64OnlyFile) {
    const SavedData original = Testing::SampleSavedData();
    ASSERT_TRUE(Store().TrySave(original));

    const std::string& content = files.Content.at(path);
    EXPECT_EQ(content.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // Base64 turns 3 bytes into 4 characters and pads the last group, so the length divides by 4.
    EXPECT_EQ(content.size() % 4, 0u);
    // AES works in blocks of 16 bytes, so the decoded data has to be a whole number of blocks.
    EXPECT_EQ(Base64Decode(content)->size() % 16, 0u);
    // Decrypt gives an optional; a failed decryption is empty and does not equal the expected
    // text.
    EXPECT_EQ(AesEncryption::Decrypt(content), ToJson(original));
    EXPECT_EQ(ToJson(Store().Load()), ToJson(original));
    EXPECT_FALSE(files.Exists(path + ".tmp"));
}

TEST_F(FileSavedGameTest, MissingFileStartsANewGameQuietly) {
    const SavedData first = Store().Load();
    EXPECT_EQ(first.SystemData.DateSaved, 0);
    EXPECT_TRUE(first.Tutorial.IsNeed);
    EXPECT_EQ(first.Currency.Coins.Mantissa, 1.5);
    // With no file, each load makes a new Guid, and loading alone writes nothing that would keep
    // the first one.
    EXPECT_NE(Store().Load().SystemData.Guid, first.SystemData.Guid);
    // A missing file is the normal first start, not damage, so it is not logged.
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(FileSavedGameTest, EachSaveKeepsThePreviousOneAsBackup) {
    FileSavedGame store = Store();
    ASSERT_TRUE(store.TrySave(Testing::SampleSavedData()));
    // The first save has no earlier one to keep, so no backup appears yet.
    EXPECT_FALSE(files.Exists(path + ".bak"));
    ASSERT_TRUE(store.TrySave(Other()));
    EXPECT_EQ(AesEncryption::Decrypt(files.Content.at(path + ".bak")), ToJson(Testing::SampleSavedData()));
    EXPECT_EQ(AesEncryption::Decrypt(files.Content.at(path)), ToJson(Other()));
}

TEST_F(FileSavedGameTest, LaterSavesDeriveNoKey) {
    FileSavedGame store = Store();
    store.Save(Testing::SampleSavedData());
    // The counter belongs to the class and also holds derivations made by earlier tests, so it is
    // read after the first save and only its growth is checked. Three saves and a load must add
    // none.
    const int derivations = AesEncryption::KeyDerivations();
    for (int i = 0; i < 3; ++i) store.Save(Other());
    (void)store.Load();
    EXPECT_EQ(AesEncryption::KeyDerivations(), derivations);
}

// One way to spoil the main file. Each case runs through the three FileSavedGameDamage tests.
struct Damage {
    // Becomes part of the test's name, for which GoogleTest accepts only letters, digits and
    // underscores and wants no duplicates.
    const char* Name;
    // A function and not a string, so the content is built while the test runs, with the cipher
    // settings of that time.
    std::function<std::string()> Content;
};

class FileSavedGameDamage : public FileSavedGameTest, public testing::WithParamInterface<Damage> {};

TEST_P(FileSavedGameDamage, FileIsKeptAsideAndTheBackupLoads) {
    FileSavedGame store = Store();
    ASSERT_TRUE(store.TrySave(Testing::SampleSavedData()));
    // After two saves the sample is the backup and Other() is the main file, so the load below can
    // return the sample only by way of the backup.
    ASSERT_TRUE(store.TrySave(Other()));
    const std::string damaged = GetParam().Content();
    files.Content[path] = damaged;

    EXPECT_EQ(ToJson(Store().Load()), ToJson(Testing::SampleSavedData()));
    EXPECT_EQ(files.Content.at(Corrupt()), damaged);
    // The load moves the damaged file away and leaves the main path empty; it does not copy the
    // backup there.
    EXPECT_FALSE(files.Exists(path));
    EXPECT_TRUE(log.Contains("kept as " + Corrupt()));
    EXPECT_TRUE(log.Contains("loaded the backup"));
}

TEST_P(FileSavedGameDamage, WithoutABackupANewGameStartsAndTheFileIsKept) {
    const std::string damaged = GetParam().Content();
    files.Content[path] = damaged;

    const SavedData loaded = Store().Load();
    EXPECT_TRUE(loaded.Tutorial.IsNeed);
    EXPECT_EQ(loaded.SystemData.DateSaved, 0);
    EXPECT_EQ(files.Content.at(Corrupt()), damaged);
    EXPECT_EQ(log.Lines.size(), 2u);
    EXPECT_TRUE(log.Contains("starting a new game"));
}

TEST_P(FileSavedGameDamage, ASaveNeverReplacesAnUnreadableFile) {
    const std::string damaged = GetParam().Content();
    files.Content[path] = damaged;
    // Saves without loading first. The store still has to notice that the file it is about to
    // replace cannot be read.
    ASSERT_TRUE(Store().TrySave(Other()));
    EXPECT_EQ(files.Content.at(Corrupt()), damaged);
    // The damaged file must not be moved to the backup name, where it would push out a good
    // backup.
    EXPECT_FALSE(files.Exists(path + ".bak"));
    EXPECT_EQ(ToJson(Store().Load()), ToJson(Other()));
}

std::string Enciphered(const std::string& json) { return AesEncryption::Encrypt(json); }

// Changes the first match of `from` in the sample's JSON and encrypts the result, so decryption
// succeeds and the fault is met only when the JSON is read. `from` has to match the written JSON
// exactly: if it is not found, replace throws std::out_of_range.
std::string WithJson(const std::string& from, const std::string& to) {
    std::string json = ToJson(Testing::SampleSavedData());
    json.replace(json.find(from), from.size(), to);
    return Enciphered(json);
}

// The cases go through the layers of a save: the Base64 text, the cipher, the JSON, the types and
// the values. The truncated one keeps 40 characters, which decode to 30 bytes and so not to whole
// 16-byte blocks. 1e999 is beyond what a double can hold, whose largest value is about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Saves, FileSavedGameDamage,
    testing::Values(Damage{"NotBase64", [] { return std::string("this is not a save"); }},
                    Damage{"Truncated", [] { return EncodeSave(Testing::SampleSavedData()).substr(0, 40); }},
                    Damage{"Empty", [] { return std::string(); }},
                    Damage{"NotJson", [] { return Enciphered("{\"SystemData\":"); }},
                    Damage{"WrongType", [] { return WithJson(R"("Gems":42)", R"("Gems":"42")"); }},
                    Damage{"InfiniteCoins", [] { return WithJson(R"("Mantissa":1.2345678901234567)", R"("Mantissa":1e999)"); }},
                    Damage{"OrderPastWhatSumsKeep", [] { return WithJson(R"("Order":87)", R"("Order":2147483647)"); }},
                    Damage{"NegativeOrderPastWhatSumsKeep", [] { return WithJson(R"("Order":87)", R"("Order":-2147483648)"); }},
                    Damage{"OtherCipherSettings",
                           [] {
                               CipherSettings other;
                               other.SaltKey = "another salt 123";
                               AesEncryption::UseSettings(other);
                               const std::string text = EncodeSave(Testing::SampleSavedData());
                               // Puts the usual settings back before returning, so the store tries
                               // to read this text with settings that do not fit it, and later
                               // tests are not affected.
                               AesEncryption::UseSettings(CipherSettings{});
                               return text;
                           }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.Name); });

// A value the loaders can bring into range costs the player nothing else: the save loads with
// that one field put right, one log line names it, and the file stays where it is.
struct Repair {
    const char* Name;
    // Has to be found in the sample's JSON. The neighbouring fields are included where the value
    // alone could match in the wrong place.
    std::string From;
    std::string To;
    // Makes in the expected record the change that the loader is to make, so the comparison also
    // proves that no other field was touched.
    std::function<void(SavedData&)> Expect;
    // Text the log line has to contain. It is at least the path of the field; some cases add the
    // old and the new value.
    const char* Field;
};

class FileSavedGameRepair : public FileSavedGameTest, public testing::WithParamInterface<Repair> {};

TEST_P(FileSavedGameRepair, DamagedFieldLoadsBroughtIntoRange) {
    // No backup is planted, so if the file were refused, a new game would load and the comparison
    // would fail.
    files.Content[path] = WithJson(GetParam().From, GetParam().To);
    SavedData expected = Testing::SampleSavedData();
    GetParam().Expect(expected);

    EXPECT_EQ(ToJson(Store().Load()), ToJson(expected));
    EXPECT_EQ(log.Lines.size(), 1u);
    EXPECT_TRUE(log.Contains(GetParam().Field)) << log.Lines.front();
    EXPECT_TRUE(files.Exists(path));
    EXPECT_FALSE(files.Exists(Corrupt()));
}

// Counts and levels below zero become 0, and levels above their cap become the cap: 2147483647
// turns into 75000. A negative mantissa resets the whole number, order included, as the `{}` in
// the expected record shows.
INSTANTIATE_TEST_SUITE_P(
    Saves, FileSavedGameRepair,
    testing::Values(Repair{"NegativeStock", R"({"Id":1,"Value":100})", R"({"Id":1,"Value":-1})",
                           [](SavedData& d) { d.Resources.ResourceCollection[0].Value = 0; },
                           "Resources.ResourceCollection[0].Value"},
                    Repair{"NegativeLevel", R"({"Id":1,"Level":12})", R"({"Id":1,"Level":-3})",
                           [](SavedData& d) { d.Factories.FactoryCollection[0].Level = 0; },
                           "Factories.FactoryCollection[0].Level"},
                    Repair{"LevelAboveItsCap", R"({"Id":1,"Level":12})", R"({"Id":1,"Level":2147483647})",
                           [](SavedData& d) { d.Factories.FactoryCollection[0].Level = LevelCaps::Factory; },
                           "Factories.FactoryCollection[0].Level: 2147483647 brought to 75000 (above its cap)"},
                    Repair{"ResearchLevelAboveItsCap", R"("ResearchLevel":4)", R"("ResearchLevel":999999999)",
                           [](SavedData& d) { d.Researches.ResearchLevel = LevelCaps::Research; },
                           "Researches.ResearchLevel"},
                    Repair{"NegativeCoins", R"("Mantissa":1.2345678901234567,"Order":87)",
                           R"("Mantissa":-2.0,"Order":87)",
                           [](SavedData& d) { d.Currency.Coins = {}; }, "Currency.Coins"},
                    Repair{"NegativeResearchPoints", R"("Mantissa":1.0,"Order":0)", R"("Mantissa":-1.0,"Order":0)",
                           [](SavedData& d) { d.Researches.ResearchCollection[0].ResearchPoints = {}; },
                           "Researches.ResearchCollection[0].ResearchPoints"},
                    Repair{"NegativeGems", R"("Gems":42)", R"("Gems":-42)", [](SavedData& d) { d.Currency.Gems = 0; },
                           "Currency.Gems: -42 brought to 0"}),
    [](const testing::TestParamInfo<Repair>& info) { return std::string(info.param.Name); });

TEST_F(FileSavedGameTest, RecordWithAValueThatCannotBeRepairedIsNotSaved) {
    FileSavedGame store = Store();
    ASSERT_TRUE(store.TrySave(Testing::SampleSavedData()));
    SavedData bad = Other();
    // An order out of range has no repaired value, so the save is refused as a whole before the
    // existing file is touched.
    bad.Currency.KnowledgePoints.Order = 2147483647;
    EXPECT_FALSE(store.TrySave(bad));
    EXPECT_TRUE(log.Contains("Currency.KnowledgePoints has an order out of range"));
    // The reason is also kept in the store, so a caller can show it without searching the log.
    EXPECT_EQ(store.LastSaveProblem(),
              "the record has an impossible value: Currency.KnowledgePoints has an order out of range (2147483647)");
    EXPECT_EQ(ToJson(Store().Load()), ToJson(Testing::SampleSavedData()));
}

TEST_F(FileSavedGameTest, RecordWithAValueOutOfRangeIsSavedBroughtIntoRange) {
    SavedData damaged = Other();
    // Unlike an impossible order, a negative level can be set to 0, so the save succeeds and the
    // file holds the repaired value.
    damaged.Knowledges.KnowledgesCollection[0].BonusLevel = -1;
    ASSERT_TRUE(Store().TrySave(damaged));
    EXPECT_TRUE(log.Contains("Knowledges.KnowledgesCollection[0].BonusLevel: -1 brought to 0"));
    EXPECT_EQ(Store().Load().Knowledges.KnowledgesCollection[0].BonusLevel, 0);
}

TEST_F(FileSavedGameTest, TemporaryFileCutOffByACrashIsIgnored) {
    ASSERT_TRUE(Store().TrySave(Testing::SampleSavedData()));
    // The main file is present and readable, so the cut-off temporary file plays no part in the
    // load, and the next save simply writes over it.
    files.Content[path + ".tmp"] = EncodeSave(Other()).substr(0, 30);
    EXPECT_EQ(ToJson(Store().Load()), ToJson(Testing::SampleSavedData()));
    ASSERT_TRUE(Store().TrySave(Other()));
    EXPECT_EQ(ToJson(Store().Load()), ToJson(Other()));
}

// Once armed, fails the n-th change to the files from then on; with `crash`, every change
// after it fails too, as if the process had died there.
class StepFailingFiles final : public Platform::IFiles {
public:
    explicit StepFailingFiles(Testing::MemoryFiles& inner) : _inner(inner) {}

    // Starts the count again, so failAt is counted from this call. It does not revive an object
    // that has already crashed; each case needs a new one.
    void Arm(int failAt, bool crash) {
        _steps = 0;
        _failAt = failAt;
        _crash = crash;
    }

    // Reads are passed on uncounted, even after a crash, since only changes are steps.
    std::string DataPath() const override { return _inner.DataPath(); }
    bool Exists(const std::string& p) const override { return _inner.Exists(p); }
    std::optional<std::string> ReadAll(const std::string& p) const override { return _inner.ReadAll(p); }
    bool WriteAll(const std::string& p, const std::string& c) override { return Step([&] { return _inner.WriteAll(p, c); }); }
    bool WriteAllAtomic(const std::string& p, const std::string& c) override {
        return Step([&] { return _inner.WriteAllAtomic(p, c); });
    }
    bool Rename(const std::string& f, const std::string& t) override { return Step([&] { return _inner.Rename(f, t); }); }
    bool RenameWithoutFlush(const std::string& f, const std::string& t) override {
        return Step([&] { return _inner.RenameWithoutFlush(f, t); });
    }
    bool Remove(const std::string& p) override { return Step([&] { return _inner.Remove(p); }); }

    int Steps() const { return _steps; }

private:
    // Counts one change and decides whether it happens. A refused change is not run at all, so
    // nothing of it reaches the inner files. With failAt 2 the first change runs and the second is
    // refused; the third runs after a plain failure but is refused after a crash.
    template <typename Change>
    bool Step(Change change) {
        ++_steps;
        // Comes after the count, so steps tried after a crash are still counted.
        if (_dead) return false;
        if (_steps == _failAt) {
            _dead = _crash;
            return false;
        }
        return change();
    }

    Testing::MemoryFiles& _inner;
    // Steps are counted from 1, so 0 never matches and an object that was not armed only counts.
    int _failAt = 0;
    bool _crash = false;
    bool _dead = false;
    int _steps = 0;
};

TEST_F(FileSavedGameTest, SaveInterruptedAtAnyStepLeavesALoadableSave) {
    // Count the changes one save makes over an existing save.
    int steps = 0;
    {
        // The first save goes straight to the inner files, so the counter sees only the save that
        // replaces an existing one.
        Testing::MemoryFiles probe;
        FileSavedGame(probe, log, clock, "SavedGame").Save(Testing::SampleSavedData());
        StepFailingFiles counting(probe);
        ASSERT_TRUE(FileSavedGame(counting, log, clock, "SavedGame").TrySave(Other()));
        steps = counting.Steps();
    }
    ASSERT_GE(steps, 3);  // temporary file, backup, rename

    // A store that wrote the last save itself trusts the file it wrote; a new store reads it
    // first. Both must leave a loadable save whatever step fails.
    for (const bool sameStore : {false, true}) {
        for (const bool crash : {false, true}) {
            for (int failAt = 1; failAt <= steps; ++failAt) {
                const std::string where = std::string(sameStore ? "same store, " : "new store, ") +
                                          (crash ? "crash" : "failure") + " at step " + std::to_string(failAt);
                // A new disk for each combination, so that what one interruption leaves behind
                // cannot help or harm the next.
                Testing::MemoryFiles disk;
                StepFailingFiles failing(disk);
                FileSavedGame first(failing, log, clock, "SavedGame");
                ASSERT_TRUE(first.TrySave(Testing::SampleSavedData()));
                FileSavedGame second(failing, log, clock, "SavedGame");
                // Armed only after the first save, so step 1 is the first change of the save under
                // test.
                failing.Arm(failAt, crash);
                const bool saved = (sameStore ? first : second).TrySave(Other());

                // Loads from the disk itself and not through the failing layer, as a new start
                // after the interruption would.
                const std::string loaded = ToJson(FileSavedGame(disk, log, clock, "SavedGame").Load());
                const std::string expected = ToJson(saved ? Other() : Testing::SampleSavedData());
                // After a crash the store may report failure although the new record already
                // reached the disk, so either record is accepted. After a plain failure the result
                // has to agree with what TrySave returned.
                if (crash && !saved) {
                    EXPECT_TRUE(loaded == expected || loaded == ToJson(Other())) << where;
                } else {
                    EXPECT_EQ(loaded, expected) << where;
                }
                // An interrupted save must not leave anything that a later load takes for damage.
                for (const auto& [name, content] : disk.Content)
                    EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name << ", " << where;
            }
        }
    }
}

// The same steps on a real folder: the rename into the backup and the one that brings the
// new file in.
TEST(FileSavedGameOnDisk, SavesKeepTheBackupAndLeaveNoTemporaryFile) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "file_saved_game_disk_test";
    // Cleared at the start as well, because a run that stopped early may have left saves that
    // would count as existing ones here.
    std::filesystem::remove_all(folder);
    Platform::DiskFiles files(folder.string());
    Testing::MemoryLog log;
    Testing::FakeClock clock;
    FileSavedGame store(files, log, clock, "SavedGame");
    ASSERT_TRUE(store.TrySave(Testing::SampleSavedData()));
    ASSERT_TRUE(store.TrySave(Other()));
    // The third save is the first one that has to replace an existing backup, which a real file
    // system may treat differently from renaming to a free name. The backup then holds the second
    // save, Other().
    ASSERT_TRUE(store.TrySave(Testing::SampleSavedData()));

    EXPECT_EQ(ToJson(FileSavedGame(files, log, clock, "SavedGame").Load()), ToJson(Testing::SampleSavedData()));
    EXPECT_EQ(AesEncryption::Decrypt(files.ReadAll(store.BackupPath()).value()), ToJson(Other()));
    EXPECT_FALSE(files.Exists(store.TemporaryPath()));
    EXPECT_TRUE(log.Lines.empty());
    std::filesystem::remove_all(folder);
}

// A folder (or any other non-file) where the save, its backup or its temporary file belongs
// is put aside like an unreadable save, and saving goes on.
TEST(FileSavedGameOnDisk, AFolderWhereASaveFileBelongsIsPutAsideAndSavesSucceed) {
    // Blocks the main file, the backup and the temporary file in turn.
    for (const char* suffix : {"", ".bak", ".tmp"}) {
        SCOPED_TRACE(std::string("SavedGame.quel") + suffix);
        const std::filesystem::path folder =
            std::filesystem::path(testing::TempDir()) / "file_saved_game_folder_in_the_way_test";
        std::filesystem::remove_all(folder);
        Platform::DiskFiles files(folder.string());
        // The folder is not empty, so it cannot be taken away like an empty one; its content also
        // serves to find it again later.
        std::filesystem::create_directories(folder / (std::string("SavedGame.quel") + suffix) / "inside");
        Testing::MemoryLog log;
        Testing::FakeClock clock;

        FileSavedGame loading(files, log, clock, "SavedGame");
        EXPECT_TRUE(loading.Load().Tutorial.IsNeed);
        ASSERT_TRUE(loading.TrySave(Testing::SampleSavedData()));
        // The second save is needed for the backup case, because the first has no earlier save to
        // move there.
        ASSERT_TRUE(loading.TrySave(Other()));
        EXPECT_EQ(ToJson(FileSavedGame(files, log, clock, "SavedGame").Load()), ToJson(Other()));

        // Kept, with what was in it, beside the saves.
        int keptAside = 0;
        // Looks for the content and not for a name, so the test does not depend on how the moved
        // folder is called. The count of 1 shows that it still exists and was not copied.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_directory() && std::filesystem::exists(entry.path() / "inside")) ++keptAside;
        EXPECT_EQ(keptAside, 1);
        // Stops here if the log is empty, since front() on an empty list is undefined.
        ASSERT_FALSE(log.Lines.empty());
        EXPECT_NE(log.Lines.front().find("it is not a file"), std::string::npos) << log.Lines.front();
        std::filesystem::remove_all(folder);
    }
}

TEST_F(FileSavedGameTest, FailedWriteOfTheTemporaryFileKeepsTheLastSave) {
    FileSavedGame store = Store();
    ASSERT_TRUE(store.TrySave(Testing::SampleSavedData()));
    EXPECT_EQ(store.LastSaveProblem(), std::nullopt);
    // Fails one write only. The save after it succeeds and has to clear the problem that was kept.
    files.FailNextWrite = true;
    EXPECT_FALSE(store.TrySave(Other()));
    EXPECT_TRUE(log.Contains("could not write /data/SavedGame.quel.tmp (no space left)"));
    EXPECT_EQ(store.LastSaveProblem(), "the save could not be written: no space left");
    EXPECT_EQ(ToJson(Store().Load()), ToJson(Testing::SampleSavedData()));
    ASSERT_TRUE(store.TrySave(Other()));
    EXPECT_EQ(store.LastSaveProblem(), std::nullopt);
}

TEST_F(FileSavedGameTest, InstallOnAFullDiskSaysSoAndKeepsTheSave) {
    FileSavedGame store = Store();
    ASSERT_TRUE(store.TrySave(Testing::SampleSavedData()));
    files.FailNextWrite = true;
    // TryInstall returns the reason for a refusal, and an empty optional when the save was
    // installed.
    EXPECT_EQ(store.TryInstall(EncodeSave(Other())), "the save could not be written: no space left");
    EXPECT_EQ(ToJson(Store().Load()), ToJson(Testing::SampleSavedData()));
}

// The save crashed between its two renames: the main file is gone, the backup holds the save
// before, and the complete temporary file holds the newest one.
class FileSavedGameBetweenRenames : public FileSavedGameTest {
protected:
    // No file is placed at the main path. The dates decide: the temporary file has 200 against the
    // backup's 100, so it is the newer record.
    void SetUp() override {
        SavedData older = Testing::SampleSavedData();
        older.SystemData.DateSaved = 100;
        SavedData newer = Other();
        newer.SystemData.DateSaved = 200;
        files.Content[path + ".bak"] = EncodeSave(older);
        files.Content[path + ".tmp"] = EncodeSave(newer);
    }
};

TEST_F(FileSavedGameBetweenRenames, TheCompleteTemporaryFileLoadsAndBecomesTheSave) {
    const SavedData loaded = Store().Load();
    EXPECT_EQ(loaded.Currency.Gems, 777);
    // The temporary file is turned into the main file during the load, so the next start finds a
    // normal save. The backup stays as it was.
    EXPECT_FALSE(files.Exists(path + ".tmp"));
    EXPECT_EQ(DecodeSave(files.Content.at(path)).Record->Currency.Gems, 777);
    EXPECT_EQ(DecodeSave(files.Content.at(path + ".bak")).Record->SystemData.DateSaved, 100);
}

TEST_F(FileSavedGameBetweenRenames, ABackupAsNewOrNewerOrADamagedTemporaryFileLeavesTheBackup) {
    // The temporary file is dated 200, so it has to be strictly newer than the backup to be
    // chosen: an equal date leaves the backup in use, recognised by its 42 gems.
    for (const std::int64_t backupDate : {std::int64_t{200}, std::int64_t{300}}) {
        SavedData backup = Testing::SampleSavedData();
        backup.SystemData.DateSaved = backupDate;
        files.Content[path + ".bak"] = EncodeSave(backup);
        EXPECT_EQ(Store().Load().Currency.Gems, 42) << backupDate;
    }
    files.Content[path + ".tmp"] = EncodeSave(Other()).substr(0, 40);
    EXPECT_EQ(Store().Load().Currency.Gems, 42);
}

TEST_F(FileSavedGameBetweenRenames, WithAMainFileTheTemporaryFileIsNotChosen) {
    // The main file is dated 100 and the temporary file 200, yet the main file loads. Dates are
    // compared only when the main file is missing.
    files.Content[path] = files.Content.at(path + ".bak");
    EXPECT_EQ(Store().Load().Currency.Gems, 42);
}

// A save the process may not open is not damaged: nothing is moved, nothing replaces it.
TEST_F(FileSavedGameTest, ASaveThatCannotBeOpenedStopsTheLoadAndStaysWhereItIs) {
    ASSERT_TRUE(Store().TrySave(Testing::SampleSavedData()));
    // The second save makes a backup. The load has to stop all the same: going on from the backup
    // would let the next save replace a newer save that is merely locked.
    ASSERT_TRUE(Store().TrySave(Other()));
    // A copy of all the files, compared afterwards to show that nothing was moved, added or
    // changed.
    const auto before = files.Content;
    files.ReadErrors[path] = EACCES;
    try {
        (void)Store().Load();
        ADD_FAILURE() << "loaded a save it cannot open";
    } catch (const SaveAccessError& error) {
        EXPECT_NE(std::string(error.what()).find(path + " cannot be opened (permission denied)"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(files.Content, before);
    EXPECT_FALSE(log.Contains("corrupt"));
}

TEST_F(FileSavedGameTest, ASaveUnderOtherCipherSettingsIsKeptAsideNamingTheSettingsInUse) {
    CipherSettings other;
    other.SaltKey = "another salt 123";
    AesEncryption::UseSettings(other);
    files.Content[path] = EncodeSave(Testing::SampleSavedData());
    // Back to the usual settings before the load, so the file is whole but was written under
    // another salt.
    AesEncryption::UseSettings(CipherSettings{});
    (void)Store().Load();
    EXPECT_TRUE(log.Contains("kept as " + Corrupt()));
    // A wrong setting looks the same as a damaged file, so the log says where the settings in use
    // came from and gives the key length.
    EXPECT_TRUE(log.Contains("the cipher settings in use: given by the program, key length 128")) << log.Lines[0];
}

TEST_F(FileSavedGameTest, InstallRefusesACodeThatIsNotASave) {
    FileSavedGame store = Store();
    ASSERT_TRUE(store.TrySave(Testing::SampleSavedData()));
    // A returned value is a refusal. The current save has to survive it, as the backup check at
    // the end shows.
    EXPECT_TRUE(store.TryInstall("garbage").has_value());
    EXPECT_FALSE(store.TryInstall(EncodeSave(Other())).has_value());
    EXPECT_EQ(ToJson(Store().Load()), ToJson(Other()));
    // Installing follows the same path as saving: the save that was there becomes the backup.
    EXPECT_EQ(AesEncryption::Decrypt(files.Content.at(path + ".bak")), ToJson(Testing::SampleSavedData()));
}

}  // namespace
}  // namespace Game
