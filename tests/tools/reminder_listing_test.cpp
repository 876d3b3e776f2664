/*
 * Checks both halves of the reminder tool: listing a stored schedule as text, and firing one
 * reminder as a desktop notification. Most tests build a ReminderSchedule, write it with
 * WriteReminderSchedule into the in-memory file /data/reminders.json, and let the code under test
 * read it from there. A fake clock fixes the present moment, so local times and remaining times
 * can be compared as exact text. The firing cases record the command in a fake process runner
 * instead of starting it, while the last test takes a lock on a real temporary folder.
 */
#include "reminders/reminder_listing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "platform/data_folder_lock.h"
#include "reminders/reminder_fire.h"
#include "support/fake_process_runner.h"

#include "support/fake_clock.h"
#include "support/memory_files.h"

namespace Tools::Reminders {
namespace {

using namespace std::chrono_literals;

TEST(ReminderListingTest, ListsEachReminderInLocalTimeWithHowItIsDelivered) {
    Game::Testing::MemoryFiles files("/data");
    Game::Testing::FakeClock clock;  // 2026-03-10 12:00 UTC, local time UTC+3
    Game::Platform::ReminderSchedule schedule;
    // The clock stands at 15:00 local time, so two hours later prints as 17:00. The last value is
    // the timer's unit name; where it is empty, as in the next reminder, the listing says the
    // reminder is kept in the file only.
    schedule.Reminders.push_back({1, "Sold out!", "Collect your coins.", "generalNotifications", clock.Now() + 2h,
                                  "chainworks-reminder-1"});
    // 24 h and 90 s after 15:00 is 15:01:30 on the next day. The printed time drops the seconds,
    // and the remaining time shows just days and hours, so the extra 90 s vanish there: 1 d 0 h.
    schedule.Reminders.push_back({2, "Miss you", "Come back", "generalNotifications", clock.Now() + 24h + 90s, ""});
    files.Content["/data/reminders.json"] = Game::Platform::WriteReminderSchedule(schedule);
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(ListReminders(files, clock, out, err), 0);
    EXPECT_EQ(out.str(),
              "2 reminders in /data/reminders.json:\n"
              "#1 2026-03-10 17:00 (in 2 h 0 min) Sold out!: Collect your coins. [user timer chainworks-reminder-1]\n"
              "#2 2026-03-11 15:01 (in 1 d 0 h) Miss you: Come back [kept in the file only]\n");
}

TEST(ReminderListingTest, SaysWhenNothingIsScheduledAndRefusesABrokenFile) {
    Game::Testing::MemoryFiles files("/data");
    Game::Testing::FakeClock clock;
    std::ostringstream out;
    std::ostringstream err;
    // A missing file counts as an empty schedule: the result is 0 and the message goes to out, not
    // to err.
    EXPECT_EQ(ListReminders(files, clock, out, err), 0);
    EXPECT_EQ(out.str(), "No reminders are scheduled (/data/reminders.json does not exist).\n");

    // Valid JSON of the wrong shape is still refused: the result becomes 1 and the message goes to
    // err.
    files.Content["/data/reminders.json"] = "[1, 2]";
    EXPECT_EQ(ListReminders(files, clock, out, err), 1);
    EXPECT_EQ(err.str(), "reminders: /data/reminders.json: not a schedule of reminders\n");
    EXPECT_EQ(TimeLeft(-1s), "due");
}

TEST(ReminderListingTest, ControlCharactersInTheFileAreShownEscaped) {
    Game::Testing::MemoryFiles files("/data");
    Game::Testing::FakeClock clock;
    Game::Platform::ReminderSchedule schedule;
    schedule.Reminders.push_back({1, "Sold\x1b]0;owned\x07 out", "two\nlines\t\\ \xC2\x9B" "2J \xD0\x96",
                                  "generalNotifications", clock.Now() + 2h, "unit\r"});
    files.Content["/data/reminders.json"] = Game::Platform::WriteReminderSchedule(schedule);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(ListReminders(files, clock, out, err), 0);
    EXPECT_EQ(out.str(),
              "1 reminder in /data/reminders.json:\n"
              "#1 2026-03-10 17:00 (in 2 h 0 min) Sold\\x1b]0;owned\\x07 out: two\\nlines\\t\\\\ \\u009b2J "
              "\xD0\x96 [user timer unit\\r]\n");
    // FF cannot occur in UTF-8 and C3 lacks the byte that must follow it, so both are escaped as
    // single bytes.
    EXPECT_EQ(EscapeControls("a\xFF\xC3"), "a\\xff\\xc3") << "bytes that are not UTF-8";
}

struct FireCase {
    const char* name;
    int id;
    Game::TimeSpan sinceDue;  // how long ago the reminder became due (negative: not yet)
    bool gameRunning;
    const char* said;
    bool shown;
};

class ReminderFireTest : public testing::TestWithParam<FireCase> {};

TEST_P(ReminderFireTest, ADueReminderIsShownOnlyWhenNoGameHoldsTheFolder) {
    const FireCase& c = GetParam();
    Game::Testing::MemoryFiles files("/data");
    Game::Testing::FakeClock clock;
    Game::Testing::FakeProcessRunner runner;
    Game::Platform::ReminderSchedule schedule;
    // The due time is now minus sinceDue: -20 s puts it 20 s ahead, which still counts as due,
    // while -2 h is too early. Only id 2 is stored, so the case that asks for id 3 finds nothing.
    schedule.Reminders.push_back(
        {2, "Bonus", "-n ready", "generalNotifications", clock.Now() - c.sinceDue, "chainworks-reminder-x-2"});
    files.Content["/data/reminders.json"] = Game::Platform::WriteReminderSchedule(schedule);
    std::ostringstream out;
    std::ostringstream err;
    // Not showing a reminder is a normal outcome with result 0; the cases differ in the text on
    // out and in whether a command was run.
    EXPECT_EQ(FireReminder(files, clock, runner, c.id, [&] { return c.gameRunning; }, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), c.said);
    if (c.shown) {
        ASSERT_EQ(runner.Runs.size(), 1u);
        // The -- ends the options, so a body that starts with a dash, here -n ready, reaches
        // notify-send as text.
        EXPECT_EQ(runner.Runs[0], (std::vector<std::string>{"/usr/bin/notify-send", "--app-name=Chainworks",
                                                            "--urgency=normal", "--", "Bonus", "-n ready"}));
    } else {
        EXPECT_TRUE(runner.Runs.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReminderFireTest,
    testing::Values(FireCase{"Due", 2, 1s, false, "reminder #2 shown\n", true},
                    FireCase{"DueAMomentEarly", 2, -20s, false, "reminder #2 shown\n", true},
                    FireCase{"WhileAGameRuns", 2, 1s, true, "reminder #2 not shown: a game is running on /data\n", false},
                    FireCase{"Cancelled", 3, 1s, false, "reminder #3 is no longer scheduled\n", false},
                    FireCase{"NotDue", 2, -2h, false, "reminder #2 is not due yet (in 2 h 0 min)\n", false}),
    [](const testing::TestParamInfo<FireCase>& info) { return info.param.name; });

TEST(ReminderFireTest, AHeldLockOnTheFolderIsARunningGame) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("chainworks-fire-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(GameHoldsFolder(folder.string()));
    {
        auto game = Game::Platform::DataFolderLock::TryAcquire(folder.string());
        ASSERT_TRUE(game);
        // The lock is held by this very process, so the check has to notice a holder inside its
        // own process too.
        EXPECT_TRUE(GameHoldsFolder(folder.string()));
    }
    // Leaving the block destroyed the lock object, which frees the folder again.
    EXPECT_FALSE(GameHoldsFolder(folder.string())) << "the check itself holds nothing";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Tools::Reminders
