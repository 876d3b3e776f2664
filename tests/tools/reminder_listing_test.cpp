/*
 * Checks the text that lists scheduled reminders, using a schedule file placed in memory and a
 * fake clock. ListReminders reads the file, writes the listing to one stream and errors to the
 * other, and returns 0 or 1 accordingly.
 */
#include "reminders/reminder_listing.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/fake_clock.h"
#include "support/memory_files.h"

namespace Tools::Reminders {
namespace {

using namespace std::chrono_literals;

TEST(ReminderListingTest, ListsEachReminderInLocalTimeWithHowItIsDelivered) {
    Game::Testing::MemoryFiles files("/data");
    Game::Testing::FakeClock clock;  // 2026-03-10 12:00 UTC, local time UTC+3
    Game::Platform::ReminderSchedule schedule;
    schedule.Reminders.push_back({1, "Sold out!", "Collect your coins.", "generalNotifications", clock.Now() + 2h,
                                  "chainworks-reminder-1"});
    // The 90 seconds show that smaller units are dropped: 15:01:30 local time prints as 15:01, and
    // the time left as 1 d 0 h. The empty last field makes the listing say that the reminder is
    // kept in the file only.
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
    EXPECT_EQ(ListReminders(files, clock, out, err), 0);
    EXPECT_EQ(out.str(), "No reminders are scheduled (/data/reminders.json does not exist).\n");

    // Valid JSON of the wrong shape, so the refusal concerns its structure and not its syntax.
    files.Content["/data/reminders.json"] = "[1, 2]";
    EXPECT_EQ(ListReminders(files, clock, out, err), 1);
    EXPECT_EQ(err.str(), "reminders: /data/reminders.json: not a schedule of reminders\n");
    EXPECT_EQ(TimeLeft(-1s), "due");
}

}  // namespace
}  // namespace Tools::Reminders
