#include "hosts/shared/host_services.h"

#include <gtest/gtest.h>

#include "platform/temp_folder.h"
#include "support/content_dir.h"
#include "support/memory_files.h"

namespace Game::Hosts {
namespace {

HostStart On(const std::string& folder, bool lock) {
    HostStart start;
    start.dataPath = folder;
    start.contentPath = Testing::ContentDir();
    start.lockDataFolder = lock;
    return start;
}

// Every host takes its data folder the same way: a second game on the folder is refused with the
// line the players see, and the folder is free again once the first game's services are gone.
TEST(HostServices, ASecondGameOnTheFolderIsRefusedUntilTheFirstEnds) {
    Testing::TempFolder folder;
    std::string problem;
    auto first = HostServices::Start(On(folder.Path(), true), problem);
    ASSERT_NE(first, nullptr) << problem;
    EXPECT_EQ(HostServices::Start(On(folder.Path(), true), problem), nullptr);
    EXPECT_EQ(problem, "another game is running on " + folder.Path());
    first.reset();
    problem.clear();
    EXPECT_NE(HostServices::Start(On(folder.Path(), true), problem), nullptr) << problem;
}

// A browser holds a lock of its own and asks for none (so a held folder does not refuse it), and
// the game is handed its wrapped files, not the disk's.
TEST(HostServices, AHostWithALockOfItsOwnTakesNoneAndTheGameGetsItsWrappedFiles) {
    Testing::TempFolder folder;
    std::string problem;
    auto holder = HostServices::Start(On(folder.Path(), true), problem);
    ASSERT_NE(holder, nullptr) << problem;
    HostStart start = On(folder.Path(), false);
    Platform::IFiles* wrapped = nullptr;
    start.wrapFiles = [&wrapped](std::unique_ptr<Platform::IFiles> disk) -> std::unique_ptr<Platform::IFiles> {
        auto files = std::make_unique<Testing::MemoryFiles>(disk->DataPath());
        wrapped = files.get();
        return files;
    };
    auto browser = HostServices::Start(start, problem);
    ASSERT_NE(browser, nullptr) << problem;
    EXPECT_EQ(&browser->Files(), wrapped);
    EXPECT_EQ(browser->Services().files, wrapped);
    EXPECT_EQ(browser->ScriptedClock(), nullptr) << "the real clock unless a script plays";
}

}  // namespace
}  // namespace Game::Hosts
