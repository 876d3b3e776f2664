/*
 * Exercises the analytics log that writes each event as one JSON object per line, using an
 * in-memory file store and a fake clock. Events gather in a pending batch, which goes to the file
 * when it is full, on Flush or at destruction; a failed write leaves the batch pending for the
 * next attempt. The remaining tests cover the limits: size of the backlog, size of the file and
 * disk space held back for the saved game. Most tests read the file back through Lines, which also
 * proves that each line is complete JSON.
 */
#include "analytics/json_lines_analytics_sdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/analytics_service.h"
#include "support/fake_clock.h"
#include "support/memory_files.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Analytics::JsonLinesAnalyticsSdk;

std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    // A blank or cut-off line makes parse throw and so fails the test; the newline at the end of
    // the file yields no extra line.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class JsonLinesAnalyticsSdkTest : public ::testing::Test {
protected:
    // The log is never given this path; it has to arrive at it from the store, whose data folder
    // is "/data".
    const std::string path = "/data/analytics.jsonl";
    Testing::FakeClock clock;
    Testing::MemoryFiles files{"/data"};
};

TEST_F(JsonLinesAnalyticsSdkTest, EachTrackedEventIsOneJsonLineAppendedToTheFile) {
    files.Content[path] = "{\"event\":\"Earlier\",\"parameter\":\"Earlier\",\"value\":0,\"time\":\"x\"}\n";
    JsonLinesAnalyticsSdk sdk(files, clock);
    Analytics::ScopedAnalyticsSdk installed(sdk);

    Analytics::AnalyticsService::Track("Factory_Upgrade_7");
    // The second event is stamped 1.5 s after the first, which shows up as "01.500" in its time.
    clock.Advance(1500ms);
    sdk.LogEvent("Ads", "placement", 2.5);

    const auto lines = Lines(files.Content.at(path));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Earlier");
    EXPECT_EQ(lines[1], (nlohmann::json{{"event", "Factory_Upgrade_7"},
                                        {"parameter", "Factory_Upgrade_7"},
                                        {"value", 0.0},
                                        {"time", "2026-03-10T12:00:00.000Z"}}));
    EXPECT_EQ(lines[2]["parameter"], "placement");
    EXPECT_EQ(lines[2]["value"], 2.5);
    EXPECT_EQ(lines[2]["time"], "2026-03-10T12:00:01.500Z");
}

TEST_F(JsonLinesAnalyticsSdkTest, OddValuesAndNamesStillGiveValidLines) {
    JsonLinesAnalyticsSdk sdk(files, clock);
    // JSON has no NaN, so the value must become null, and a lone 0xff byte is not valid UTF-8, so
    // it must not stop the line from being written. What the bad name turns into is not pinned
    // down.
    sdk.LogEvent("quote\"and\nnewline", "bad\xff utf8", std::numeric_limits<double>::quiet_NaN());
    const auto lines = Lines(files.Content.at(path));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "quote\"and\nnewline");
    EXPECT_TRUE(lines[0]["value"].is_null());
}

TEST_F(JsonLinesAnalyticsSdkTest, ABatchIsWrittenWhenFullOnFlushAndWhenTheLogEnds) {
    {
        // With a batch size of 3, "a" and "b" leave no file, "c" fills the batch and writes all
        // three, "d" goes out through Flush, and "e" waits until the log is destroyed at the end
        // of this block.
        JsonLinesAnalyticsSdk sdk(files, clock, 3);
        sdk.LogEvent("a", "a", 0);
        sdk.LogEvent("b", "b", 0);
        EXPECT_FALSE(files.Exists(path));
        sdk.LogEvent("c", "c", 0);
        EXPECT_EQ(Lines(files.Content.at(path)).size(), 3u);
        sdk.LogEvent("d", "d", 0);
        EXPECT_TRUE(sdk.Flush());
        EXPECT_EQ(Lines(files.Content.at(path)).size(), 4u);
        sdk.LogEvent("e", "e", 0);
    }
    EXPECT_EQ(Lines(files.Content.at(path)).back()["event"], "e");
}

TEST_F(JsonLinesAnalyticsSdkTest, ARefusedWriteKeepsTheLinesForTheNextOne) {
    JsonLinesAnalyticsSdk sdk(files, clock);
    // The flag refuses a single write, so the second event's write succeeds and must carry the
    // first line ahead of its own.
    files.FailNextWrite = true;
    sdk.LogEvent("lost?", "lost?", 0);
    EXPECT_FALSE(files.Exists(path));
    sdk.LogEvent("next", "next", 0);
    const auto lines = Lines(files.Content.at(path));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "lost?");
}

TEST_F(JsonLinesAnalyticsSdkTest, AStoreThatKeepsRefusingCostsOnlyABoundedBacklog) {
    JsonLinesAnalyticsSdk sdk(files, clock);
    const std::string name(200, 'n');  // lines of a little over 400 bytes
    for (int i = 0; i < 300; ++i) {
        // Set again in each round, because it covers one write only. The 300 refused lines come to
        // more than 120,000 bytes.
        files.FailNextWrite = true;
        sdk.LogEvent(name, name, i);
    }
    sdk.LogEvent("after", "after", 0);
    const auto lines = Lines(files.Content.at(path));
    // At over 400 bytes each, no more than MaxPendingBytes / 400 lines fit in the backlog; "after"
    // adds one, and the strict comparison accounts for the other.
    EXPECT_LT(lines.size(), JsonLinesAnalyticsSdk::MaxPendingBytes / 400 + 2);
    EXPECT_EQ(lines.back()["event"], "after");
}

TEST_F(JsonLinesAnalyticsSdkTest, AFullFileIsKeptAsThePreviousOneAndANewFileStarted) {
    // With its newline the file is 9 bytes short of the limit, too little for any event line, so
    // the next write has to start a new file. The content need not be JSON, as it is only compared
    // as text.
    const std::string big(JsonLinesAnalyticsSdk::MaxFileBytes - 10, 'x');
    files.Content[path] = big + "\n";
    files.Content[path + ".1"] = "oldest\n";
    JsonLinesAnalyticsSdk sdk(files, clock);
    sdk.LogEvent("Rate_Game", "Rate_Game", 0);
    // The full file replaces the older ".1" copy, so "oldest" is gone and just one previous file
    // is kept.
    EXPECT_EQ(files.Content.at(path + ".1"), big + "\n");
    EXPECT_EQ(Lines(files.Content.at(path)).size(), 1u);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// The save comes first: with the disk nearly full the log writes nothing, and once space is
// back the lines kept meanwhile go out whole.
TEST_F(JsonLinesAnalyticsSdkTest, WhenSpaceRunsShortTheLogGivesWayToTheSave) {
    JsonLinesAnalyticsSdk sdk(files, clock);
    // Free space equal to the reserve leaves nothing for the log, so even an explicit Flush
    // reports failure and creates no file.
    files.Free = JsonLinesAnalyticsSdk::ReservedForSave;
    sdk.LogEvent("First", "Level", 1.0);
    EXPECT_FALSE(sdk.Flush());
    EXPECT_FALSE(files.Exists(path));

    files.Free = JsonLinesAnalyticsSdk::ReservedForSave * 4;
    sdk.LogEvent("Second", "Level", 2.0);
    const auto lines = Lines(files.Content.at(path));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "First");
    EXPECT_EQ(lines[1]["event"], "Second");
}

TEST_F(JsonLinesAnalyticsSdkTest, AWriteRefusedByAFullDiskLeavesOnlyWholeLines) {
    JsonLinesAnalyticsSdk sdk(files, clock);
    sdk.LogEvent("First", "Level", 1.0);
    files.FailNextWrite = true;
    sdk.LogEvent("Second", "Level", 2.0);
    // Copied before the next event, so the checks see the file exactly as the refused write left
    // it: the first line alone, ending in a newline.
    const std::string afterFailure = files.Content.at(path);
    EXPECT_EQ(afterFailure.back(), '\n');
    EXPECT_EQ(Lines(afterFailure).size(), 1u);
    sdk.LogEvent("Third", "Level", 3.0);
    // The refused "Second" was kept and goes out together with "Third".
    EXPECT_EQ(Lines(files.Content.at(path)).size(), 3u);
}

}  // namespace
}  // namespace Game
