/*
 * Exercises the platform layer: file-time conversion, clock, random numbers, disk files,
 * preferences, asset folders, locale mapping and the choice of data folder. Tests that need real
 * files work in a TempFolder, while the preference tests use in-memory files and an in-memory log
 * that they inspect directly. Several preference tests keep the store in an inner scope, because
 * its destructor may write and the result has to be read after that. The data folder test changes
 * the process environment and puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "platform/clock.h"
#include "platform/data_path.h"
#include "platform/directory_assets.h"
#include "platform/disk_files.h"
#include "platform/host_device.h"
#include "platform/json_preferences.h"
#include "platform/standard_random.h"
#include "platform/system_clock.h"
#include "support/memory_files.h"
#include "support/memory_log.h"
#include "temp_folder.h"

using namespace Game::Platform;

namespace Game::Platform {
namespace {

using Testing::TempFolder;

TEST(FileTime, UnixEpochAndRoundTrip) {
    // File time counts steps of 100 nanoseconds from 1601. The Unix epoch lies 11644473600 seconds
    // later, and times 10000000 steps per second that gives 116444736000000000.
    EXPECT_EQ(ToFileTime(DateTime{}), 116444736000000000LL);
    EXPECT_EQ(FromFileTime(116444736000000000LL), DateTime{});
    // A microsecond is exactly ten file-time steps, so this fraction of 1234567 microseconds
    // converts both ways without rounding.
    const DateTime moment = DateTime(std::chrono::seconds(1773144000)) + std::chrono::microseconds(1234567);
    EXPECT_EQ(FromFileTime(ToFileTime(moment)), moment);
    // The file-time epoch itself is before what the clock can hold: clamped, not wrapped.
    EXPECT_LT(FromFileTime(0), DateTime{});
    // Any saved number is safe to convert: the extremes clamp, in order.
    const DateTime lowest = FromFileTime(std::numeric_limits<std::int64_t>::min());
    // Values this far out exceed the clock's range. A plain multiplication to a finer unit would
    // overflow, so the conversion has to limit them first.
    const DateTime highest = FromFileTime(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(lowest, FromFileTime(-1));
    EXPECT_EQ(lowest, FromFileTime(0));  // 1601 is itself before what the clock holds
    EXPECT_GT(highest, moment);
    // Two different inputs giving one result show that the top end is a fixed limit, just as -1
    // and 0 share the lowest one.
    EXPECT_EQ(highest, FromFileTime(std::numeric_limits<std::int64_t>::max() - 1));
}

TEST(SystemClock, LocalDateIsMidnightAtOrBeforeNow) {
    SystemClock clock;
    const DateTime now = clock.Now();
    const DateTime today = clock.Today();
    EXPECT_LE(today, now);
    // The bound is 25 hours, not 24, because a local day lasts that long when clocks are set back.
    EXPECT_LT(now - today, std::chrono::hours(25));
    // Taking the date of a midnight must give the same midnight, or repeated conversion would
    // drift to another day.
    EXPECT_EQ(clock.LocalDate(today), today);
    EXPECT_GE(clock.RealtimeSinceStartup(), 0.0);
}

TEST(StandardRandom, IntIsHalfOpenAndFloatReachesBothEnds) {
    StandardRandom random(7);
    std::set<int> seen;
    // The upper bound 4 is excluded. With 1000 draws over four values, a value that never appears
    // points to a wrong range and not to bad luck.
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // An empty integer range returns its bound instead of failing.
    EXPECT_EQ(random.Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        const float f = random.Range(0.25f, 0.75f);
        EXPECT_GE(f, 0.25f);
        EXPECT_LE(f, 0.75f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);

    // A range of three adjacent floats: a few hundred draws must land on each end (a half-open
    // draw would never give the top one).
    const float low = 1.0f;
    // nextafter gives the closest representable neighbour, so no float exists between low, middle
    // and high and a draw has just three possible results.
    const float middle = std::nextafter(low, 2.0f);
    const float high = std::nextafter(middle, 2.0f);
    std::set<float> ends;
    for (int i = 0; i < 300; ++i) {
        const float f = random.Range(low, high);
        ASSERT_TRUE(f == low || f == middle || f == high) << f;
        ends.insert(f);
    }
    EXPECT_TRUE(ends.count(low) == 1 && ends.count(high) == 1);
}

TEST(StandardRandom, SameSeedSameSequence) {
    // Two separate generators with equal seeds must stay in step, which also shows that they share
    // no state.
    StandardRandom a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(DiskFiles, AtomicWriteReplacesAndLeavesNoTemporary) {
    TempFolder folder;
    DiskFiles files(folder.Path() + "/data");
    const std::string path = files.DataPath() + "/save.txt";
    ASSERT_TRUE(files.WriteAllAtomic(path, "first"));
    // The second write meets an existing file, so it covers replacement, where the first covers
    // creation.
    ASSERT_TRUE(files.WriteAllAtomic(path, "second"));
    EXPECT_EQ(files.ReadAll(path), "second");
    // The temporary file sits beside the target under the same name plus .tmp and must be gone
    // once the write succeeds.
    EXPECT_FALSE(files.Exists(path + ".tmp"));
    // A missing file gives no value, which a caller can tell apart from an empty file.
    EXPECT_FALSE(files.ReadAll(path + ".missing").has_value());
    ASSERT_TRUE(files.Rename(path, path + ".bak"));
    EXPECT_FALSE(files.Exists(path));
    EXPECT_TRUE(files.Remove(path + ".bak"));
}

TEST(DiskFiles, AppendAddsToTheEndAndCreatesTheFile) {
    TempFolder folder;
    DiskFiles files(folder.Path());
    const std::string path = folder.Path() + "/log.jsonl";
    ASSERT_TRUE(files.Append(path, "a\n"));
    ASSERT_TRUE(files.Append(path, "b\n"));
    EXPECT_EQ(files.ReadAll(path), "a\nb\n");
    // The in-memory files must append in the same way as the disk ones, so that tests built on
    // them see the same behaviour.
    Testing::MemoryFiles memory;
    ASSERT_TRUE(memory.Append("/data/log", "x"));
    ASSERT_TRUE(memory.Append("/data/log", "y"));
    EXPECT_EQ(memory.Content["/data/log"], "xy");
}

TEST(DiskFiles, WriteIntoMissingFolderFailsWithoutThrowing) {
    TempFolder folder;
    DiskFiles files(folder.Path());
    // Neither kind of write creates missing parent folders; both report the failure through their
    // result.
    EXPECT_FALSE(files.WriteAllAtomic(folder.Path() + "/no/such/folder/file", "x"));
    EXPECT_FALSE(files.WriteAll(folder.Path() + "/no/such/folder/file", "x"));
}

TEST(JsonPreferences, KeepsValuesAcrossInstancesAndKinds) {
    Testing::MemoryFiles files;
    Testing::MemoryLog log;
    {
        // The first store is destroyed before the second one opens, so the values read below can
        // have come only through the files.
        JsonPreferences prefs(files, log);
        prefs.SetInt("Language", 30);
        prefs.SetString("SavedData", "abc");
        prefs.SetInt("Music", 1);
        // Music is set and deleted before the save, so it must not turn up in the next instance.
        prefs.DeleteKey("Music");
        prefs.Save();
    }
    JsonPreferences prefs(files, log);
    EXPECT_EQ(prefs.GetInt("Language"), 30);
    EXPECT_EQ(prefs.GetString("SavedData"), "abc");
    EXPECT_FALSE(prefs.HasKey("Music"));
    // A value of the other kind reads as the default, as a missing one does.
    EXPECT_EQ(prefs.GetInt("SavedData", -1), -1);
    // Language holds the number 30, and it is not converted to the text "30": the caller's default
    // comes back.
    EXPECT_EQ(prefs.GetString("Language", "none"), "none");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("Language"));
}

TEST(JsonPreferences, UnreadableFileIsMovedAsideAndStartsEmpty) {
    Testing::MemoryFiles files;
    Testing::MemoryLog log;
    files.Content["/data/Preferences.json"] = "{not json";
    JsonPreferences prefs(files, log);
    EXPECT_FALSE(prefs.HasKey("Language"));
    // The unreadable text is kept under a .corrupt name, so starting empty does not destroy what
    // the player had.
    EXPECT_EQ(files.Content["/data/Preferences.json.corrupt"], "{not json");
    EXPECT_EQ(log.Lines.size(), 1u);
}

TEST(JsonPreferences, WritesOnDestructionWhenChanged) {
    Testing::MemoryFiles files;
    Testing::MemoryLog log;
    { JsonPreferences(files, log).SetInt("Sound", 0); }
    // Save is never called. The unnamed store is destroyed at the end of its statement, and that
    // destructor does the write.
    EXPECT_EQ(files.Content["/data/Preferences.json"], R"({"Sound":0})");
}

// A durable write flushes the disk twice, so the file is written only when its text would
// change. The file below is spaced as no write of the store's would space it: a run that
// leaves it byte for byte as it was wrote nothing.
TEST(JsonPreferences, WritesOnlyWhatChangesTheFile) {
    constexpr const char* spaced = R"({ "Language": 10, "Music": 1, "Sound": 1 })";
    struct Case {
        const char* what;
        std::function<void(JsonPreferences&)> run;
        const char* file;  // nullptr: left as it was
    };
    // Each case starts from the spaced text, in which Sound is 1. Setting it to 0 and back to 1
    // leaves nothing to write, so a flag raised by any set would not be enough. Setting it to the
    // text "1" does force a write, because the kind of value changes the file.
    const std::vector<Case> cases{
        {"nothing set", [](JsonPreferences&) {}, nullptr},
        {"the values it holds set again, and saved",
         [](JsonPreferences& p) {
             p.SetInt("Language", 10);
             p.SetInt("Music", 1);
             p.Save();
         },
         nullptr},
        {"changed and changed back",
         [](JsonPreferences& p) {
             p.SetInt("Sound", 0);
             p.SetInt("Sound", 1);
         },
         nullptr},
        {"a change", [](JsonPreferences& p) { p.SetInt("Sound", 0); }, R"({"Language":10,"Music":1,"Sound":0})"},
        {"a key deleted", [](JsonPreferences& p) { p.DeleteKey("Music"); }, R"({"Language":10,"Sound":1})"},
        {"the same number as a text", [](JsonPreferences& p) { p.SetString("Sound", "1"); },
         R"({"Language":10,"Music":1,"Sound":"1"})"},
    };
    for (const Case& c : cases) {
        Testing::MemoryFiles files;
        Testing::MemoryLog log;
        files.Content["/data/Preferences.json"] = spaced;
        {
            // The store has to be destroyed before the file is checked: the cases that change
            // something do not call Save and rely on the write at destruction.
            JsonPreferences prefs(files, log);
            c.run(prefs);
        }
        EXPECT_EQ(files.Content["/data/Preferences.json"], c.file != nullptr ? c.file : spaced) << c.what;
        EXPECT_TRUE(log.Lines.empty()) << c.what;
    }
}

TEST(JsonPreferences, AnIntegerSettingReplacesTheSameNumberWrittenAsAFraction) {
    Testing::MemoryFiles files;
    Testing::MemoryLog log;
    // 1.0 and 1 are equal as numbers but differ as text. A store that compared numbers alone would
    // skip the write and leave the fraction in the file.
    files.Content["/data/Preferences.json"] = R"({"Music":1.0})";
    { JsonPreferences(files, log).SetInt("Music", 1); }
    EXPECT_EQ(files.Content["/data/Preferences.json"], R"({"Music":1})");
    // The default is -1, so a result of 1 proves that the stored value was found and read as an
    // integer.
    EXPECT_EQ(JsonPreferences(files, log).GetInt("Music", -1), 1);
}

TEST(JsonPreferences, ANewFolderGetsNoFileUntilSomethingIsSet) {
    Testing::MemoryFiles files;
    Testing::MemoryLog log;
    {
        JsonPreferences prefs(files, log);
        prefs.Save();
    }
    // Checked after the scope ends, so it covers the explicit Save and the destructor alike.
    EXPECT_FALSE(files.Exists("/data/Preferences.json"));
}

// A change whose write failed is still pending: it is written at the next Save or at the end,
// and once written it is not written again.
TEST(JsonPreferences, AFailedWriteIsTriedAgainAndASuccessfulOneIsNotRepeated) {
    Testing::MemoryFiles files;
    Testing::MemoryLog log;
    {
        JsonPreferences prefs(files, log);
        prefs.SetInt("Sound", 0);
        // Makes the first Save fail, which must leave no file and exactly one log line.
        files.FailNextWrite = true;
        prefs.Save();
        EXPECT_FALSE(files.Exists("/data/Preferences.json"));
        ASSERT_EQ(log.Lines.size(), 1u);
        // Nothing has been set since the failure, so this Save succeeds only if the store still
        // remembers the unwritten change.
        prefs.Save();
        EXPECT_EQ(files.Content["/data/Preferences.json"], R"({"Sound":0})");
        // Every write fails from now on: one more attempt would be logged.
        files.FailEveryWrite = true;
        // Sound is already 0 in the written file, so neither this Save nor the destructor may
        // attempt a write.
        prefs.SetInt("Sound", 0);
        prefs.Save();
    }
    // The count is still the one from the first failure. It is read after the scope so that an
    // attempt by the destructor would show up too.
    EXPECT_EQ(log.Lines.size(), 1u);
    files.FailEveryWrite = false;
    {
        JsonPreferences prefs(files, log);
        prefs.SetInt("Music", 0);
        // This time there is no second Save: the explicit one fails, and the destructor has to
        // write the pending change.
        files.FailNextWrite = true;
        prefs.Save();
    }
    // Sound survives from the first instance, and Music comes before it although it was set later:
    // the keys are written in alphabetical order.
    EXPECT_EQ(files.Content["/data/Preferences.json"], R"({"Music":0,"Sound":0})");
}

TEST(DirectoryAssets, LoadsWithOrWithoutExtensionListsSortedAndStaysInsideRoot) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() + "/Data/CraftResources");
    // B is created before A, so the sorted listing below cannot simply be creation order. Each
    // unnamed stream closes at the end of its statement, so the text is on disk before it is
    // loaded.
    std::ofstream(folder.Path() + "/Data/CraftResources/B.json") << "b";
    std::ofstream(folder.Path() + "/Data/CraftResources/A.json") << "a";
    std::ofstream(folder.Path() + "/secret.txt") << "s";
    DirectoryAssets assets(folder.Path());
    // The name has no extension, yet it finds A.json; the next line gives the extension in full
    // and must work too.
    EXPECT_EQ(assets.LoadText("Data/CraftResources/A"), "a");
    EXPECT_EQ(assets.LoadText("Data/CraftResources/B.json"), "b");
    EXPECT_FALSE(assets.LoadText("Data/Missing").has_value());
    EXPECT_EQ(assets.List("Data/CraftResources"),
              (std::vector<std::string>{"Data/CraftResources/A.json", "Data/CraftResources/B.json"}));
    // Listing a folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(assets.List("Nothing").empty());
    EXPECT_FALSE(assets.LoadText("Data/../../secret.txt").has_value());
    EXPECT_FALSE(assets.LoadText(folder.Path() + "/secret.txt").has_value());
}

TEST(HostDevice, LanguageFromLocale) {
    // The encoding after the dot is optional, as be_BY shows. An unknown language and an empty
    // locale share the fallback 42.
    const std::pair<const char*, int> cases[] = {
        {"ru_RU.UTF-8", 30}, {"be_BY", 3}, {"en_GB.UTF-8", 10}, {"de_DE", 15}, {"xx_YY", 42}, {"", 42}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(HostDevice::LanguageFromLocale(locale), language) << locale;
}

TEST(DataPath, OverrideThenEnvironmentThenXdgThenHome) {
    // Copies the value into a string, because the pointer from getenv may become invalid when the
    // variable is changed. An unset variable stays distinct from one set to an empty text.
    const auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto dir = keep("CHAINWORKS_DATA_DIR"), xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
    ::setenv("CHAINWORKS_DATA_DIR", "/env/dir", 1);
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    ::setenv("HOME", "/home/player", 1);
    // All sources are set at this point, so the result shows which one wins. Each unsetenv below
    // then removes the current winner and uncovers the next.
    EXPECT_EQ(DefaultDataPath(std::string("/option")), "/option");
    EXPECT_EQ(DefaultDataPath(), "/env/dir");
    ::unsetenv("CHAINWORKS_DATA_DIR");
    // The explicit option and CHAINWORKS_DATA_DIR are used as they are, while the two general
    // folders get a chainworks subfolder.
    EXPECT_EQ(DefaultDataPath(), "/xdg/chainworks");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDataPath(), "/home/player/.local/share/chainworks");
    // A variable that was unset before must be unset again, since an empty value is not the same
    // as none.
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) ::setenv(name, v->c_str(), 1); else ::unsetenv(name);
    };
    // The environment belongs to the whole process, so later tests would see these values. The
    // checks above use EXPECT, which does not return early, so a failed one still reaches this
    // point.
    restore("CHAINWORKS_DATA_DIR", dir);
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

}  // namespace
}  // namespace Game::Platform
