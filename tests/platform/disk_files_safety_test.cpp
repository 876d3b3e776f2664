// The save writer's file handling on a real folder: what a planted link, other users, a full
// disk and a second game on the same folder meet.
#include "platform/data_folder_lock.h"
#include "platform/disk_files.h"

#include "platform/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Game::Platform {
namespace {

// Reads with a plain stream, so the checks do not depend on the DiskFiles code under test. A file
// that cannot be opened gives an empty string, the same as an empty file.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DiskFilesSafety, AWriteRefusesAPlantedSymbolicLinkAndLeavesItsTargetAlone) {
    Testing::TempFolder folder;
    DiskFiles files(folder.Path());
    const std::string target = folder.Path() + "/elsewhere";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // link is made.
    std::ofstream(target) << "someone else's file";
    const std::string temporary = folder.Path() + "/SavedGame.quel.tmp";
    ASSERT_EQ(::symlink(target.c_str(), temporary.c_str()), 0);

    EXPECT_FALSE(files.WriteAll(temporary, "the save"));
    // ELOOP is what open reports when it is told not to follow links and the last part of the path
    // is one.
    EXPECT_EQ(files.LastError(), ELOOP);
    EXPECT_EQ(Read(target), "someone else's file");
}

TEST(DiskFilesSafety, WrittenFilesAreForThisUserOnly) {
    Testing::TempFolder folder;
    DiskFiles files(folder.Path());
    const mode_t oldMask = ::umask(0);  // whatever the user's mask, no one else may read a save
    // Each way of writing creates its own file, so all three have to ask for the narrow mode
    // themselves.
    ASSERT_TRUE(files.WriteAll(folder.Path() + "/a", "x"));
    ASSERT_TRUE(files.WriteAllAtomic(folder.Path() + "/b", "x"));
    ASSERT_TRUE(files.Append(folder.Path() + "/c", "x"));
    ::umask(oldMask);
    for (const char* name : {"a", "b", "c"}) {
        struct stat info {};
        ASSERT_EQ(::stat((folder.Path() + "/" + name).c_str(), &info), 0);
        // The mask 0777 strips the file type bits and leaves the permissions: 0600 is read and
        // write for the owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

TEST(DiskFilesSafety, AFullDiskIsReportedAsSuch) {
    // On Linux every write to this device fails with ENOSPC, which gives a full disk without
    // filling one.
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    DiskFiles files("/dev");
    EXPECT_FALSE(files.WriteAll("/dev/full", "a save"));
    EXPECT_EQ(files.LastError(), ENOSPC);
    EXPECT_EQ(DescribeFileError(files.LastError()), "no space left");
}

TEST(DiskFilesSafety, OnlyRegularFilesAreRead) {
    Testing::TempFolder folder;
    DiskFiles files(folder.Path());
    EXPECT_FALSE(files.ReadAll(folder.Path()).has_value());
    EXPECT_EQ(DescribeFileError(files.LastError()), "it is a folder, not a file");
    // This device never reaches an end, so a reader that did not check the file type first would
    // not finish.
    EXPECT_FALSE(files.ReadAll("/dev/zero").has_value());
    EXPECT_EQ(files.LastError(), ENODEV);
    EXPECT_FALSE(files.ReadAll(folder.Path() + "/missing").has_value());
    EXPECT_EQ(DescribeFileError(files.LastError()), "no such file");
}

TEST(DataFolderLock, OneHolderAtATimeAndFreeAgainWhenReleased) {
    Testing::TempFolder folder;
    std::optional<DataFolderLock> first = DataFolderLock::TryAcquire(folder.Path());
    ASSERT_TRUE(first.has_value());
    std::string problem;
    // The first holder is still alive here, and even the same process may not take the folder
    // twice.
    EXPECT_FALSE(DataFolderLock::TryAcquire(folder.Path(), &problem).has_value());
    EXPECT_EQ(problem, "another game is running on " + folder.Path());
    // Destroying the held object is what gives the lock up.
    first.reset();
    EXPECT_TRUE(DataFolderLock::TryAcquire(folder.Path()).has_value());
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileSaysWhy) {
    std::string problem;
    EXPECT_FALSE(DataFolderLock::TryAcquire("/nonexistent-chainworks-folder", &problem).has_value());
    EXPECT_NE(problem.find("cannot be opened: no such file"), std::string::npos) << problem;
}

}  // namespace
}  // namespace Game::Platform

namespace Game::Platform {
namespace {

// A write the disk cuts short part-way (here by a file size limit, which behaves like a disk
// filling up in the middle of the write) is taken back: the log keeps only whole lines.
TEST(DiskFilesSafety, AnAppendCutShortIsTakenBackWhole) {
    Testing::TempFolder folder;
    DiskFiles files(folder.Path());
    const std::string path = folder.Path() + "/analytics.jsonl";
    // This whole line takes 8 bytes, which leaves 12 under the limit of 20 set below. The second
    // line needs 31, so it can be written only in part.
    ASSERT_TRUE(files.Append(path, "{\"a\":1}\n"));

    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. When it is ignored, the write fails with EFBIG and the
    // code can react.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Lowers just the soft limit, because an ordinary process may not raise a hard limit again.
    small.rlim_cur = 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool appended = files.Append(path, "{\"b\":2,\"padding\":\"0123456789\"}\n");
    // Kept before the limit and the signal handler are restored. Both apply to the whole process,
    // so they are put back before any check can write output.
    const int error = files.LastError();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(appended);
    EXPECT_EQ(error, EFBIG);
    // The part that did fit is gone too, and the file is back at its first 8 bytes.
    EXPECT_EQ(Read(path), "{\"a\":1}\n");
}

}  // namespace
}  // namespace Game::Platform

#include "platform/json_preferences.h"
#include "support/memory_files.h"
#include "support/memory_log.h"

namespace Game::Platform {
namespace {

TEST(JsonPreferencesSafety, AFileThatCannotBeReadIsNeverWrittenOver) {
    Testing::MemoryFiles files;
    Testing::MemoryLog log;
    files.Content["/data/Preferences.json"] = R"({"Language":"Russian"})";
    // The content stays in place while reading it fails, so an overwrite would be visible
    // afterwards.
    files.ReadErrors["/data/Preferences.json"] = EACCES;
    {
        // The inner scope destroys the preferences before the checks, so a write made on
        // destruction would be caught as well as one made by Save.
        JsonPreferences preferences(files, log);
        preferences.SetString("Language", "English");
        preferences.Save();
    }
    EXPECT_EQ(files.Content.at("/data/Preferences.json"), R"({"Language":"Russian"})");
    EXPECT_TRUE(log.Contains("cannot be read (permission denied)"));
}

}  // namespace
}  // namespace Game::Platform
