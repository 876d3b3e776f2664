/*
 * Checks how reminders become user timers of the service manager, and how they are cancelled,
 * stored and reported when due. Most cases share a fixture with a fake clock, a fake process
 * runner and in-memory files: a call on the service leaves its command in runner.Runs and its
 * schedule in reminders.json, and the test compares both. Two further groups test the schedule's
 * text format alone and the service against the real service manager, which is skipped where the
 * needed programs or a user session are absent.
 */
#include "platform/user_timer_notifications.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <optional>

#include "platform/reminder_schedule.h"
#include "platform/spawn_process_runner.h"
#include "platform/system_clock.h"
#include "support/fake_clock.h"
#include "support/fake_process_runner.h"
#include "support/memory_files.h"
#include "support/memory_log.h"

namespace Game::Platform {
namespace {

using namespace std::chrono_literals;
using Arguments = std::vector<std::string>;

class UserTimerNotificationsTest : public testing::Test {
protected:
    // Builds the service on first use, so a test can change the runner's programs or exit statuses
    // before the service sees them. Later calls return the same object, which keeps its ids and
    // its fallback state.
    UserTimerNotifications& Service() {
        if (!service) service.emplace(files, clock, log, runner);
        return *service;
    }
    LocalNotification Reminder(std::string title, TimeSpan delay) {
        return {std::move(title), "Come back", clock.Now() + delay, "generalNotifications"};
    }
    // Parses the file again instead of asking the service, so it shows what a later run would
    // find. If nothing was written, at() throws and the test fails.
    std::optional<ReminderSchedule> Stored() const {
        std::string problem;
        return ReadReminderSchedule(files.Content.at("/data/reminders.json"), problem);
    }
    // Counts by the first argument, which is the full path of the program, not its plain name.
    int Runs(const std::string& program) const {
        return static_cast<int>(std::count_if(runner.Runs.begin(), runner.Runs.end(),
                                              [&](const Arguments& run) { return run.front() == program; }));
    }

    Testing::MemoryFiles files{"/data"};
    Testing::FakeClock clock;
    Testing::MemoryLog log;
    Testing::FakeProcessRunner runner;
    // Declared last so that it is destroyed first: members go in reverse order, and the service is
    // built from the four above.
    std::optional<UserTimerNotifications> service;
};

TEST_F(UserTimerNotificationsTest, EachReminderBecomesAUserTimerNamedByItsIdWithTheTextsAsSeparateArguments) {
    Service().RegisterNotificationChannel({"generalNotifications", "General Channel", "Generic notifications", 4});
    const int first = Service().SendNotification(Reminder("Sold out", 2h));
    // The delay is 7230.001 seconds and the command below asks for 7231, so a part of a second is
    // rounded up and the timer does not fire early. The title looks like an option on purpose: the
    // "--" before it makes notify-send take it as text.
    const int second = Service().SendNotification(Reminder("-rf $HOME; `x` %n", 2h + 30s + 1ms));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    ASSERT_EQ(runner.Runs.size(), 2u);
    EXPECT_EQ(runner.Runs[1],
              (Arguments{"/usr/bin/systemd-run", "--user", "--quiet", "--collect", "--unit=chainworks-reminder-2",
                         "--description=Chainworks reminder", "--on-active=7231s", "--timer-property=AccuracySec=1s",
                         "--timer-property=RemainAfterElapse=no", "--", "/usr/bin/notify-send", "--app-name=Chainworks",
                         "--urgency=normal", "--", "-rf $$HOME; `x` %n", "Come back"}))
        << "the service manager reads $$ as one dollar sign; nothing goes through a shell";

    const auto stored = Stored();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->Reminders.size(), 2u);
    EXPECT_EQ(stored->Reminders[0].Unit, "chainworks-reminder-1");
    // The dollar sign is doubled just for the command line; the stored title stays as it was
    // given.
    EXPECT_EQ(stored->Reminders[1].Title, "-rf $HOME; `x` %n");
    // The schedule keeps whole seconds, so the expected time is cut down in the same way before
    // comparing.
    EXPECT_EQ(stored->Reminders[0].FireTime, std::chrono::time_point_cast<std::chrono::seconds>(clock.Now() + 2h));
    EXPECT_FALSE(files.Exists("/data/reminders.json.tmp")) << "written through a temporary file";
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(UserTimerNotificationsTest, CancellingStopsTheUnitsAndEmptiesTheSchedule) {
    Service().SendNotification(Reminder("A", 2h));
    const int second = Service().SendNotification(Reminder("B", 8h));
    Service().CancelNotification(second);
    // Both units are named, since the timer may already have started its service.
    EXPECT_EQ(runner.Runs.back(), (Arguments{"/usr/bin/systemctl", "--user", "--quiet", "stop", "--",
                                             "chainworks-reminder-2.timer", "chainworks-reminder-2.service"}));
    EXPECT_EQ(Stored()->Reminders.size(), 1u);

    Service().CancelAllNotifications();
    EXPECT_EQ(runner.Runs.back(), (Arguments{"/usr/bin/systemctl", "--user", "--quiet", "stop", "--",
                                             "chainworks-reminder-*.timer", "chainworks-reminder-*.service"}))
        << "also the units of an earlier run";
    EXPECT_TRUE(Stored()->Reminders.empty());
    EXPECT_EQ(Service().SendNotification(Reminder("C", 1h)), 1) << "no unit is left, so ids start again";
}

TEST_F(UserTimerNotificationsTest, WithoutNotifySendItSaysSoOnceAndOnlyKeepsTheSchedule) {
    // Done before the service exists, so the program is absent whenever the service looks for it.
    runner.Installed.erase("notify-send");
    Service().CancelAllNotifications();
    Service().SendNotification(Reminder("A", 2h));
    Service().CancelAllNotifications();
    Service().SendNotification(Reminder("B", 8h));

    EXPECT_EQ(Runs("/usr/bin/systemd-run"), 0);
    // Two sends and two cancellations pass, yet the missing program is logged a single time.
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0], "Reminders: notify-send is not installed (package libnotify-bin); the schedule is only kept "
                            "in /data/reminders.json");
    const auto stored = Stored();
    ASSERT_EQ(stored->Reminders.size(), 1u);
    EXPECT_EQ(stored->Reminders[0].Title, "B");
    // An empty unit marks a reminder that is in the schedule but has no timer behind it.
    EXPECT_EQ(stored->Reminders[0].Unit, "");
}

TEST_F(UserTimerNotificationsTest, WhenTheUserServiceManagerRefusesItFallsBackOnceForTheRun) {
    // Here the program is installed but exits with 1, unlike the case above, where it cannot be
    // found.
    runner.ExitStatus["/usr/bin/systemd-run"] = 1;
    Service().SendNotification(Reminder("A", 2h));
    Service().SendNotification(Reminder("B", 8h));

    EXPECT_EQ(Runs("/usr/bin/systemd-run"), 1) << "not tried again after it failed";
    EXPECT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("systemd-run --user failed"), std::string::npos) << log.Lines[0];
    const auto stored = Stored();
    // This includes the first reminder, whose timer was asked for and refused: it must not keep
    // the name of a unit that was never made.
    for (const auto& reminder : stored->Reminders) EXPECT_EQ(reminder.Unit, "");
}

TEST_F(UserTimerNotificationsTest, AReminderWhoseTimeHasComeIsReportedOnce) {
    std::vector<int> received;
    // The callback refers to a local of this test, while the service lives in the fixture and
    // outlasts it, so polling has to stay inside the test body.
    Service().SetNotificationReceived([&](int id) { received.push_back(id); });
    Service().SendNotification(Reminder("A", 2h));
    Service().SendNotification(Reminder("B", 8h));
    Service().Poll();
    EXPECT_TRUE(received.empty());
    // The clock moves to exactly the fire time of the first reminder, which must already count as
    // due. The second one, due after 8 hours, stays silent.
    clock.Advance(2h);
    Service().Poll();
    Service().Poll();
    EXPECT_EQ(received, std::vector<int>{1});
}

TEST_F(UserTimerNotificationsTest, ALaterRunContinuesAfterTheStoredIdsAndAnUnreadableFileStartsAfresh) {
    Service().SendNotification(Reminder("A", 2h));
    Service().SendNotification(Reminder("B", 8h));
    // A second service on the same files plays the part of the next run. Ids 1 and 2 are stored,
    // so the new reminder gets 3 and its unit name cannot clash with a timer that is still
    // waiting.
    UserTimerNotifications later(files, clock, log, runner);
    EXPECT_EQ(later.Schedule().Reminders.size(), 2u);
    EXPECT_EQ(later.SendNotification(Reminder("C", 1h)), 3);

    files.Content["/data/reminders.json"] = "{broken";
    UserTimerNotifications afterDamage(files, clock, log, runner);
    EXPECT_TRUE(afterDamage.Schedule().Reminders.empty());
    EXPECT_TRUE(log.Contains("cannot be read")) << "logged, not fatal";
}

TEST_F(UserTimerNotificationsTest, AUnitPrefixThatIsNotPlainIsRefused) {
    // The prefix becomes part of unit names and of the pattern that stops them all. An empty one
    // would turn that pattern into "*.timer", which matches timers that are not the game's.
    for (const std::string prefix : {"", "a b", "../x", "x;rm", "Upper"})
        EXPECT_THROW(UserTimerNotifications(files, clock, log, runner, prefix), std::invalid_argument) << prefix;
}

TEST(ReminderScheduleTest, ReadsBackWhatItWrites) {
    ReminderSchedule schedule;
    // The quotes, the line break and the Cyrillic letters need correct escaping and encoding to
    // come back unchanged.
    schedule.Reminders.push_back({7, "Sold \"out\"", "Текст\n", "generalNotifications",
                                  DateTime(std::chrono::seconds(1773151200)), "chainworks-reminder-7"});
    std::string problem;
    const auto read = ReadReminderSchedule(WriteReminderSchedule(schedule), problem);
    ASSERT_TRUE(read) << problem;
    ASSERT_EQ(read->Reminders.size(), 1u);
    EXPECT_EQ(read->Reminders[0].Id, 7);
    EXPECT_EQ(read->Reminders[0].Title, "Sold \"out\"");
    EXPECT_EQ(read->Reminders[0].Text, "Текст\n");
    EXPECT_EQ(read->Reminders[0].FireTime, schedule.Reminders[0].FireTime);
    EXPECT_EQ(read->Reminders[0].Unit, "chainworks-reminder-7");
    // In turn: a list where an object is expected, an id of 0, and a reminder with most of its
    // fields absent.
    for (const std::string bad : {"[]", R"({"Reminders": [{"Id": 0, "FireTime": 1, "Title": "", "Text": "",
                                  "Channel": "", "Unit": ""}]})", R"({"Reminders": [{"Id": 1}]})"})
        EXPECT_FALSE(ReadReminderSchedule(bad, problem)) << bad;
}

// The real user service manager: a reminder a few seconds ahead is a live timer unit until it is
// cancelled. Its own unit prefix keeps it clear of the game's reminders.
TEST(UserTimerNotificationsSystemTest, AScheduledReminderIsALiveTimerUntilCancelled) {
    SpawnProcessRunner runner;
    const auto systemctl = runner.FindProgram("systemctl");
    if (!runner.FindProgram("systemd-run") || !systemctl || !runner.FindProgram("notify-send"))
        GTEST_SKIP() << "systemd-run, systemctl or notify-send is not installed";
    if (runner.Run({*systemctl, "--user", "show-environment"}) != 0)
        GTEST_SKIP() << "systemd-run --user is unavailable: no user service manager runs for this session";

    Testing::MemoryFiles files;
    Testing::MemoryLog log;
    SystemClock clock;
    // The process id keeps two test runs at the same time apart, as cancelling all stops every
    // unit that begins with the prefix.
    const std::string prefix = "chainworks-reminder-test-" + std::to_string(::getpid()) + "-";
    UserTimerNotifications service(files, clock, log, runner, prefix);
    const int id = service.SendNotification({"Chainworks test", "This reminder is cancelled at once",
                                             clock.Now() + 5s, "generalNotifications"});
    const std::string timer = prefix + std::to_string(id) + ".timer";
    // The streamed message is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    // is-active exits with 0 for an active unit. A failure here does not end the test, so the
    // timer is still cancelled below.
    EXPECT_EQ(runner.Run({*systemctl, "--user", "--quiet", "is-active", timer}), 0) << timer << " is not active";

    service.CancelAllNotifications();
    EXPECT_NE(runner.Run({*systemctl, "--user", "--quiet", "is-active", timer}), 0) << timer << " is still active";
}

}  // namespace
}  // namespace Game::Platform
