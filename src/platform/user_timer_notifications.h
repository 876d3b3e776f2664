#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/process_runner.h"
#include "platform/reminder_schedule.h"

namespace Game::Platform {

// How the reminders of one data folder become timers of the user's service manager.
struct ReminderTimerSettings {
    // Starts every unit name; holds the data folder's identity (ReminderUnitPrefix), so a game on
    // one folder (a second profile, a test) never stops the reminders of another.
    std::string UnitPrefix;
    // The program and arguments a due timer runs; the reminder's id is added at the end. The
    // program shows the reminder only when no game holds the folder, so a reminder whose time
    // comes while the game runs is not shown.
    std::vector<std::string> FireCommand;
};

// "chainworks-reminder-<16 hex digits>-": the digits are a hash of the folder's absolute path.
std::string ReminderUnitPrefix(const std::string& dataFolder);
// What a due timer runs for the reminders of `dataFolder`: `tools reminders fire --data-dir DIR`.
std::vector<std::string> ReminderFireCommand(const std::string& tools, const std::string& dataFolder);

// Local notifications on a Linux desktop. Each one becomes a transient timer of the user's
// service manager,
//
//   systemd-run --user --on-active=<seconds>s --unit=<prefix><id> ... <fire command> <id>
//
// so it is shown by the desktop's notification daemon even when the game is closed (as long as
// the user's session runs). Cancelling stops those units. Unit names are built only from the
// plain prefix and the numeric id; titles and texts stay in the schedule file, never in a
// command line.
//
// The service manager is slow to answer (tens of milliseconds a call), so every call to it runs
// on a worker thread of this object: the game's thread only records the change. The schedule is
// written to "reminders.json" in the data folder (atomically) once per Commit, after the worker
// made the timers, which is what `chainworks-tools reminders` lists and what the fire command
// reads. A rebuild queued behind another supersedes it. Destroying the object waits for the
// worker, so the reminders of the quit are in place when the process ends.
//
// Where the user service manager or notify-send is missing, it says so once in the log and
// keeps the schedule in the data folder only. The files are written from the worker: give the
// service an IFiles that no other thread uses. The log is written from the game's thread only
// (in Poll, Drain and the destructor).
class UserTimerNotifications final : public INotificationService {
public:
    // The prefix may hold only a-z, 0-9 and '-' (anything else throws
    // std::invalid_argument). Without a fire command the schedule is only kept in the file.
    UserTimerNotifications(IFiles& files, const IClock& clock, ILog& log, IProcessRunner& runner,
                           ReminderTimerSettings settings);
    ~UserTimerNotifications() override;
    UserTimerNotifications(const UserTimerNotifications&) = delete;
    UserTimerNotifications& operator=(const UserTimerNotifications&) = delete;

    void CancelAllNotifications() override;
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification) override;
    void CancelNotification(int id) override;
    void Commit() override;
    void SetNotificationReceived(std::function<void(int id)> received) override;
    // Reports every scheduled reminder whose time has come while the game runs, and writes what
    // the worker has to say to the log.
    void Poll() override;

    // What the game has scheduled (units are the worker's: see the file for them).
    const ReminderSchedule& Schedule() const { return _schedule; }
    // Waits until the worker has done everything asked so far.
    void Drain();

private:
    struct Job {
        enum class Kind { CancelAll, Send, Cancel, Write } What;
        ScheduledReminder Reminder;  // Send: the reminder; Cancel: its id
        long long WaitSeconds = 0;   // Send: from now to its time
    };

    void Enqueue(Job job);
    void WorkerLoop();
    void Run(const Job& job);
    bool UsesTimers();
    void FallBack(const std::string& reason);
    void StopUnits(std::vector<std::string> units);
    void WriteLog();

    IFiles& _files;
    const IClock& _clock;
    ILog& _log;
    IProcessRunner& _runner;
    ReminderTimerSettings _settings;
    std::string _path;

    // The game's thread.
    ReminderSchedule _schedule;
    int _nextId = 1;
    std::set<int> _reported;
    std::function<void(int)> _received;
    bool _uncommitted = false;

    // Shared with the worker, under _mutex.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    bool _busy = false;
    bool _stopping = false;
    std::vector<std::string> _logLines;

    // The worker's own: the schedule as written, with the units it made.
    ReminderSchedule _written;
    bool _checked = false;
    bool _fallback = false;
    std::optional<std::string> _systemdRun;
    std::optional<std::string> _systemctl;

    std::thread _worker;
};

}  // namespace Game::Platform
