#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/process_runner.h"
#include "platform/reminder_schedule.h"

namespace Game::Platform {

// Local notifications on a Linux desktop. Each one becomes a transient timer of the user's
// service manager,
//
//   systemd-run --user --on-active=<seconds>s --unit=chainworks-reminder-<id> ... notify-send ...
//
// so it is shown by the desktop's notification daemon even when the game is closed (as long as
// the user's session runs). Cancelling stops those units. Unit names are built only from the
// fixed prefix and the numeric id; titles and texts travel as separate arguments, never
// through a shell.
//
// Where the user service manager or notify-send is missing, it says so once in the log and
// keeps the schedule in the data folder only. Either way the schedule is written to
// "reminders.json" there (atomically), which is what `chainworks-tools reminders` lists.
class UserTimerNotifications final : public INotificationService {
public:
    // `unitPrefix` may hold only lower-case letters, digits and '-' (tests use their own, so they
    // never touch the game's units); anything else throws std::invalid_argument.
    UserTimerNotifications(IFiles& files, const IClock& clock, ILog& log, IProcessRunner& runner,
                           std::string unitPrefix = "chainworks-reminder-");

    void CancelAllNotifications() override;
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification) override;
    void CancelNotification(int id) override;
    void SetNotificationReceived(std::function<void(int id)> received) override;
    // Reports every scheduled reminder whose time has come while the game runs.
    void Poll() override;

    const ReminderSchedule& Schedule() const { return _schedule; }
    // False once the timers turned out to be unavailable: reminders are then only kept.
    bool UsesTimers();

private:
    void FallBack(const std::string& reason);
    std::vector<std::string> TimerCommand(const std::string& unit, const LocalNotification& notification) const;
    void StopUnits(std::vector<std::string> units);
    void Save();

    IFiles& _files;
    const IClock& _clock;
    ILog& _log;
    IProcessRunner& _runner;
    std::string _unitPrefix;
    std::string _path;

    ReminderSchedule _schedule;
    int _nextId = 1;
    std::map<std::string, NotificationChannel> _channels;
    std::set<int> _reported;
    std::function<void(int)> _received;

    bool _checked = false;
    bool _fallback = false;
    std::optional<std::string> _systemdRun;
    std::optional<std::string> _systemctl;
    std::optional<std::string> _notifySend;
};

}  // namespace Game::Platform
