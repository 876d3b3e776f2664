#include "platform/spawn_process_runner.h"

#include <gtest/gtest.h>

namespace Game::Platform {
namespace {

TEST(SpawnProcessRunnerTest, RunsProgramsWithoutAShellAndReportsTheirExitStatus) {
    SpawnProcessRunner runner;
    const auto shell = runner.FindProgram("sh");
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->front(), '/');
    EXPECT_FALSE(runner.FindProgram("chainworks-no-such-program"));
    EXPECT_FALSE(runner.FindProgram("../sh")) << "only plain names are looked up";

    EXPECT_EQ(runner.Run({*shell, "-c", "exit 3"}), 3);
    // The argument reaches the program as one word: the shell sees a file name with a blank.
    EXPECT_EQ(runner.Run({*shell, "-c", "test \"$0\" = 'a; exit 7'", "a; exit 7"}), 0);
    EXPECT_EQ(runner.Run({"/nonexistent/program"}), -1);
    EXPECT_EQ(runner.Run({}), -1);
}

}  // namespace
}  // namespace Game::Platform
