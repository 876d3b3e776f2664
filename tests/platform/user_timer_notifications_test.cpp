/*
 * Exercises the service that turns game reminders into systemd user timers, mostly against fakes
 * for files, clock, log and process runner. Sending and cancelling queue program runs for a
 * worker, Commit has the schedule file written, and Drain waits until the worker is done, so the
 * tests drain before they judge its runs or its file. Ids, unit names and the schedule file tie a
 * reminder to its timer across runs of the game. The last test talks to the real service manager
 * and is skipped unless an environment variable asks for it.
 */
#include "platform/user_timer_notifications.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>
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

// The reminder's id is added behind this command as its last argument. The schedule file's folder
// comes from the MemoryFiles object, not from the --data-dir given here.
const ReminderTimerSettings kTimers{"chainworks-reminder-test-",
                                    {"/opt/cw/chainworks-tools", "reminders", "fire", "--data-dir", "/data"}};

class UserTimerNotificationsTest : public testing::Test {
protected:
    UserTimerNotifications& Service() {
        // Built on first use, so a test can first change what the fake runner has installed or
        // which exit status it returns.
        if (!service) service.emplace(files, clock, log, runner, kTimers);
        return *service;
    }
    LocalNotification Reminder(std::string title, TimeSpan delay) {
        // The fire time counts from the fake clock, so it moves closer only when a test advances
        // that clock.
        return {std::move(title), "Come back", clock.Now() + delay, "generalNotifications"};
    }
    // What the worker has written, once it has done everything asked.
    std::optional<ReminderSchedule> Stored() {
        // Without the wait the file might not be written yet. at() throws if no commit has ever
        // produced it.
        Service().Drain();
        std::string problem;
        return ReadReminderSchedule(files.Content.at("/data/reminders.json"), problem);
    }
    int Runs(const std::string& program) {
        Service().Drain();
        return static_cast<int>(std::count_if(runner.Runs.begin(), runner.Runs.end(),
                                              [&](const Arguments& run) { return run.front() == program; }));
    }

    Testing::MemoryFiles files{"/data"};
    Testing::FakeClock clock;
    Testing::MemoryLog log;
    Testing::FakeProcessRunner runner;
    // Declared last and so destroyed first, while the fakes it was given still exist.
    std::optional<UserTimerNotifications> service;
};

TEST_F(UserTimerNotificationsTest, EachReminderIsATimerNamedAfterTheFolderThatRunsTheFireCommandWithItsId) {
    Service().RegisterNotificationChannel({"generalNotifications", "General Channel", "Generic notifications", 4});
    const int first = Service().SendNotification(Reminder("Sold out", 2h));
    // The title is full of characters that a shell or systemd would interpret. The delay is
    // 7230.001 seconds and is rounded up to 7231s on the command line, so the timer cannot fire
    // before the reminder is due.
    const int second = Service().SendNotification(Reminder("-rf $HOME; `x` %n", 2h + 30s + 1ms));
    Service().Commit();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    Service().Drain();
    ASSERT_EQ(runner.Runs.size(), 2u);
    // The unit name and the last argument both carry id 2. The "--" ends systemd-run's own
    // options, so what follows is taken as the command to run.
    EXPECT_EQ(runner.Runs[1],
              (Arguments{"/usr/bin/systemd-run", "--user", "--quiet", "--collect", "--unit=chainworks-reminder-test-2",
                         "--description=Chainworks reminder (/data)", "--on-active=7231s",
                         "--timer-property=AccuracySec=1s", "--timer-property=RemainAfterElapse=no", "--",
                         "/opt/cw/chainworks-tools", "reminders", "fire", "--data-dir", "/data", "2"}))
        << "the texts stay in the schedule file: no title or text reaches a command line";

    const auto stored = Stored();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->Reminders.size(), 2u);
    EXPECT_EQ(stored->Reminders[0].Unit, "chainworks-reminder-test-1");
    EXPECT_EQ(stored->Reminders[1].Title, "-rf $HOME; `x` %n");
    // The schedule keeps whole seconds, so the expected time is cut to seconds before comparing.
    EXPECT_EQ(stored->Reminders[0].FireTime, std::chrono::time_point_cast<std::chrono::seconds>(clock.Now() + 2h));
    EXPECT_FALSE(files.Exists("/data/reminders.json.tmp")) << "written through a temporary file";
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(UserTimerNotificationsTest, TheScheduleIsWrittenOncePerCommitAndADollarInTheFolderIsKept) {
    UserTimerNotifications dollar(files, clock, log, runner,
                                  {"chainworks-reminder-test-", {"/t", "reminders", "fire", "--data-dir", "/d$x"}});
    // The stop and both timers reach the runner without a commit; only the file waits for it. A
    // rebuild of several calls therefore costs a single write.
    dollar.CancelAllNotifications();
    dollar.SendNotification(Reminder("A", 2h));
    dollar.SendNotification(Reminder("B", 8h));
    dollar.Drain();
    EXPECT_FALSE(files.Exists("/data/reminders.json")) << "nothing is written before the commit";
    // The id is the last argument, so the one before it is the data folder.
    EXPECT_EQ(runner.Runs.back().end()[-2], "/d$$x") << "the service manager reads $$ as one dollar sign";
    dollar.Commit();
    dollar.Drain();
    EXPECT_TRUE(files.Exists("/data/reminders.json"));
}

TEST_F(UserTimerNotificationsTest, CancellingStopsTheUnitsOfThisFolderOnly) {
    Service().SendNotification(Reminder("A", 2h));
    const int second = Service().SendNotification(Reminder("B", 8h));
    Service().CancelNotification(second);
    Service().Commit();
    Service().Drain();
    // Commit writes the file but starts no program, so the stop is still the last run. Both units
    // are named: the timer that waits and the service that it would start.
    EXPECT_EQ(runner.Runs.back(), (Arguments{"/usr/bin/systemctl", "--user", "--quiet", "stop", "--",
                                             "chainworks-reminder-test-2.timer", "chainworks-reminder-test-2.service"}));
    EXPECT_EQ(Stored()->Reminders.size(), 1u);

    Service().CancelAllNotifications();
    Service().Commit();
    Service().Drain();
    // The star is part of the argument and no shell expands it; systemctl matches it against unit
    // names itself. That way timers this object has no record of are stopped too.
    EXPECT_EQ(runner.Runs.back(), (Arguments{"/usr/bin/systemctl", "--user", "--quiet", "stop", "--",
                                             "chainworks-reminder-test-*.timer", "chainworks-reminder-test-*.service"}))
        << "also the units of an earlier run on this folder, and no other folder's";
    EXPECT_TRUE(Stored()->Reminders.empty());
    EXPECT_EQ(Service().SendNotification(Reminder("C", 1h)), 1) << "no unit is left, so ids start again";
}

TEST_F(UserTimerNotificationsTest, WithoutNotifySendItSaysSoOnceAndOnlyKeepsTheSchedule) {
    // Has to come before the first use of Service(), which creates the service with this runner.
    runner.Installed.erase("notify-send");
    Service().CancelAllNotifications();
    Service().SendNotification(Reminder("A", 2h));
    Service().Commit();
    Service().Drain();
    Service().CancelAllNotifications();
    Service().SendNotification(Reminder("B", 8h));
    Service().Commit();

    EXPECT_EQ(Runs("/usr/bin/systemd-run"), 0);
    // Two rebuilds give one line: the lack is reported the first time and then remembered.
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0], "Reminders: notify-send is not installed (package libnotify-bin); the schedule is only kept "
                            "in /data/reminders.json");
    const auto stored = Stored();
    ASSERT_EQ(stored->Reminders.size(), 1u);
    EXPECT_EQ(stored->Reminders[0].Title, "B");
    // An empty unit name marks a reminder that is stored but has no timer behind it.
    EXPECT_EQ(stored->Reminders[0].Unit, "");
}

TEST_F(UserTimerNotificationsTest, WhenTheUserServiceManagerRefusesItFallsBackOnceForTheRun) {
    runner.ExitStatus["/usr/bin/systemd-run"] = 1;
    Service().SendNotification(Reminder("A", 2h));
    Service().SendNotification(Reminder("B", 8h));
    Service().Commit();

    // Reminder A's attempt fails and turns timers off for this service object, so B never reaches
    // systemd-run.
    EXPECT_EQ(Runs("/usr/bin/systemd-run"), 1) << "not tried again after it failed";
    EXPECT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("systemd-run --user failed"), std::string::npos) << log.Lines[0];
    const auto stored = Stored();
    // This includes A: its unit name is cleared after the failed run, so the file does not claim a
    // timer that was never made.
    for (const auto& reminder : stored->Reminders) EXPECT_EQ(reminder.Unit, "");
}

// Holds the first program run until released, as a slow service manager would.
class HeldRunner final : public IProcessRunner {
public:
    explicit HeldRunner(Testing::FakeProcessRunner& inner) : _inner(inner) {}
    std::optional<std::string> FindProgram(const std::string& program) const override {
        return _inner.FindProgram(program);
    }
    int Run(const std::vector<std::string>& arguments) override {
        // The flag is set before waiting, so later runs pass straight through. It has no lock and
        // relies on Run being called from one thread at a time.
        if (!_held) {
            _held = true;
            _started.set_value();
            _release.get_future().wait();
        }
        return _inner.Run(arguments);
    }
    // A promise hands out its future only once, so this may be called once per runner.
    void WaitUntilHeld() { _started.get_future().wait(); }
    // May also be called just once, since setting a promise twice throws. If it comes before the
    // first run, that run does not wait at all.
    void Release() { _release.set_value(); }

private:
    Testing::FakeProcessRunner& _inner;
    bool _held = false;
    std::promise<void> _started;
    std::promise<void> _release;
};

TEST_F(UserTimerNotificationsTest, TheGamesThreadNeverWaitsForTheServiceManagerAndALaterRebuildSupersedesAWaitingOne) {
    HeldRunner held(runner);
    UserTimerNotifications slow(files, clock, log, held, kTimers);
    slow.CancelAllNotifications();
    // Makes sure the worker is really inside the first stop before the rebuilds are queued;
    // otherwise they could be carried out one by one and nothing would be superseded.
    held.WaitUntilHeld();
    // The worker is stuck in its first call; the game goes on and rebuilds twice.
    for (const std::string title : {"B", "C"}) {
        slow.CancelAllNotifications();
        slow.SendNotification(Reminder(title + "1", 2h));
        slow.SendNotification(Reminder(title + "2", 8h));
        slow.Commit();
    }
    // Answered while the worker is still held, so the game sees its own latest reminders and not
    // what has been carried out.
    EXPECT_EQ(slow.Schedule().Reminders.size(), 2u);
    // Must come before Drain, which would otherwise wait for a worker that is itself waiting here.
    held.Release();
    slow.Drain();

    const auto count = [&](const std::string& program) {
        return std::count_if(runner.Runs.begin(), runner.Runs.end(),
                             [&](const Arguments& run) { return run.front() == program; });
    };
    EXPECT_EQ(count("/usr/bin/systemd-run"), 2) << "only the last rebuild's timers are made";
    // One stop is the held first call and the other belongs to rebuild C. Rebuild B's stop and its
    // two timers were dropped while waiting.
    EXPECT_EQ(count("/usr/bin/systemctl"), 2);
    std::string problem;
    const auto stored = ReadReminderSchedule(files.Content.at("/data/reminders.json"), problem);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->Reminders.size(), 2u);
    EXPECT_EQ(stored->Reminders[0].Title, "C1");
}

TEST_F(UserTimerNotificationsTest, AReminderWhoseTimeHasComeIsReportedOnce) {
    std::vector<int> received;
    Service().SetNotificationReceived([&](int id) { received.push_back(id); });
    Service().SendNotification(Reminder("A", 2h));
    Service().SendNotification(Reminder("B", 8h));
    Service().Poll();
    EXPECT_TRUE(received.empty());
    // This reaches A's fire time exactly, which already counts as due. The second Poll then finds
    // nothing new to report, and B is still six hours away.
    clock.Advance(2h);
    Service().Poll();
    Service().Poll();
    EXPECT_EQ(received, std::vector<int>{1});
}

TEST_F(UserTimerNotificationsTest, ALaterRunContinuesAfterTheStoredIdsAndAnUnreadableFileStartsAfresh) {
    Service().SendNotification(Reminder("A", 2h));
    Service().SendNotification(Reminder("B", 8h));
    Service().Commit();
    // The next service reads the file in its constructor, so it has to be written by then.
    Service().Drain();
    UserTimerNotifications later(files, clock, log, runner, kTimers);
    EXPECT_EQ(later.Schedule().Reminders.size(), 2u);
    // The stored ids are 1 and 2, so the next is 3. Starting at 1 again would reuse the unit name
    // of a timer that may still be waiting.
    EXPECT_EQ(later.SendNotification(Reminder("C", 1h)), 3);

    files.Content["/data/reminders.json"] = "{broken";
    UserTimerNotifications afterDamage(files, clock, log, runner, kTimers);
    EXPECT_TRUE(afterDamage.Schedule().Reminders.empty());
    EXPECT_TRUE(log.Contains("cannot be read")) << "logged, not fatal";
}

TEST_F(UserTimerNotificationsTest, AUnitPrefixThatIsNotPlainIsRefused) {
    // The prefix goes into unit names and into the stop pattern. An empty one would make that
    // pattern "*.timer" and reach units that have nothing to do with the game.
    for (const std::string prefix : {"", "a b", "../x", "x;rm", "Upper", "a*"})
        EXPECT_THROW(UserTimerNotifications(files, clock, log, runner, {prefix, kTimers.FireCommand}),
                     std::invalid_argument)
            << prefix;
}

TEST(ReminderUnitPrefixTest, EachDataFolderHasItsOwnPlainPrefix) {
    const std::string game = ReminderUnitPrefix("/home/p/.local/share/chainworks");
    EXPECT_TRUE(game.starts_with("chainworks-reminder-")) << game;
    EXPECT_EQ(game.size(), std::string("chainworks-reminder-").size() + 17);
    EXPECT_EQ(ReminderUnitPrefix("/home/p/.local/share/chainworks/"), game) << "one folder, however it is written";
    EXPECT_EQ(ReminderUnitPrefix("/home/p/.local/share/./chainworks"), game);
    EXPECT_NE(ReminderUnitPrefix("/home/p/.local/share/chainworks-2"), game);
    EXPECT_NE(ReminderUnitPrefix("/tmp/test-data"), game);
    Testing::MemoryFiles files;
    Testing::FakeClock clock;
    Testing::MemoryLog log;
    Testing::FakeProcessRunner runner;
    // The derived prefix must also pass the constructor's own check for plain names.
    EXPECT_NO_THROW(UserTimerNotifications(files, clock, log, runner, {game, {"/t"}}));
}

TEST(ReminderScheduleTest, ReadsBackWhatItWrites) {
    ReminderSchedule schedule;
    // Quotes, a line break and non-Latin letters have to survive the escaping on the way out and
    // back.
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
    // Refused in turn: a top level that is not an object, an id of 0 where ids start at 1, and an
    // entry that lacks its other fields.
    for (const std::string bad : {"[]", R"({"Reminders": [{"Id": 0, "FireTime": 1, "Title": "", "Text": "",
                                  "Channel": "", "Unit": ""}]})", R"({"Reminders": [{"Id": 1}]})"})
        EXPECT_FALSE(ReadReminderSchedule(bad, problem)) << bad;
}

// The real user service manager: a reminder a few seconds ahead is a live timer unit until it is
// cancelled. Its own unit prefix keeps it clear of the game's reminders.
TEST(UserTimerNotificationsSystemTest, AScheduledReminderIsALiveTimerUntilCancelled) {
    // Test runs make no real timers unless asked to: this one is for a developer checking the
    // service manager on their own session.
    if (std::getenv("CHAINWORKS_TEST_USER_TIMERS") == nullptr)
        GTEST_SKIP() << "set CHAINWORKS_TEST_USER_TIMERS=1 to try the user service manager";
    SpawnProcessRunner runner;
    const auto systemctl = runner.FindProgram("systemctl");
    if (!runner.FindProgram("systemd-run") || !systemctl || !runner.FindProgram("notify-send"))
        GTEST_SKIP() << "systemd-run, systemctl or notify-send is not installed";
    // A harmless query that succeeds only if a user manager answers, so a session without one
    // skips the test instead of failing it.
    if (runner.Run({*systemctl, "--user", "show-environment"}) != 0)
        GTEST_SKIP() << "systemd-run --user is unavailable: no user service manager runs for this session";

    Testing::MemoryFiles files;
    Testing::MemoryLog log;
    SystemClock clock;
    // The process id keeps test runs going on at the same time from stopping each other's units.
    const std::string prefix = "chainworks-reminder-test-" + std::to_string(::getpid()) + "-";
    // If it ever fired, it would run `true`.
    UserTimerNotifications service(files, clock, log, runner, {prefix, {"/bin/true"}});
    // The five seconds have to outlast the check below: a timer that has already elapsed would no
    // longer be active.
    const int id = service.SendNotification({"Chainworks test", "This reminder is cancelled at once",
                                             clock.Now() + 5s, "generalNotifications"});
    service.Commit();
    service.Drain();
    const std::string timer = prefix + std::to_string(id) + ".timer";
    // The streamed message is evaluated only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    EXPECT_EQ(runner.Run({*systemctl, "--user", "--quiet", "is-active", timer}), 0) << timer << " is not active";

    // No commit is needed here, as the units are stopped without one.
    service.CancelAllNotifications();
    service.Drain();
    EXPECT_NE(runner.Run({*systemctl, "--user", "--quiet", "is-active", timer}), 0) << timer << " is still active";
}

}  // namespace
}  // namespace Game::Platform
