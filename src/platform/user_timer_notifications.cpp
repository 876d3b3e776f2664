/*
 * Schedules reminders as transient systemd user timers and mirrors them in a JSON file. Sending
 * takes the next id, tries to start a timer unit, then records and saves the reminder whether or
 * not the timer started. The needed programs are looked up on first use, and one failure switches
 * the object to keeping the file only, for the rest of its life. Poll works from the recorded
 * schedule alone, so it reports due reminders in either mode.
 */
#include "platform/user_timer_notifications.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Platform {

namespace {

// The service manager expands "$NAME" in a command's arguments; "$$" is a literal dollar sign.
// A NUL byte cannot be passed at all.
std::string CommandArgument(const std::string& text) {
    // A title with "$HOME" is passed as "$$HOME" and so is shown as it was written.
    std::string argument;
    argument.reserve(text.size());
    for (const char c : text) {
        if (c == '\0') continue;
        if (c == '$') argument += '$';
        argument += c;
    }
    return argument;
}

// An empty prefix would turn the patterns in CancelAllNotifications into "*.timer" and
// "*.service", which match units that are not the game's. The narrow character set also keeps
// pattern characters out of the prefix.
bool IsPlainPrefix(const std::string& prefix) {
    return !prefix.empty() && std::all_of(prefix.begin(), prefix.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

}  // namespace

UserTimerNotifications::UserTimerNotifications(IFiles& files, const IClock& clock, ILog& log, IProcessRunner& runner,
                                               std::string unitPrefix)
    : _files(files),
      _clock(clock),
      _log(log),
      _runner(runner),
      _unitPrefix(std::move(unitPrefix)),
      _path(files.DataPath() + "/" + std::string(ReminderScheduleFileName)) {
    if (!IsPlainPrefix(_unitPrefix)) throw std::invalid_argument("a reminder unit prefix may hold only a-z, 0-9 and '-'");
    if (const std::optional<std::string> text = _files.ReadAll(_path)) {
        std::string problem;
        if (std::optional<ReminderSchedule> schedule = ReadReminderSchedule(*text, problem)) {
            _schedule = std::move(*schedule);
            // Numbering continues above the highest loaded id, so a new unit name does not clash
            // with one still pending: ids 2 and 5 give 6 next.
            for (const ScheduledReminder& reminder : _schedule.Reminders) _nextId = std::max(_nextId, reminder.Id + 1);
        } else {
            // The unreadable file stays in place until the next save replaces it.
            _log.Write("Reminders: " + _path + " cannot be read (" + problem + "); starting a new schedule");
        }
    }
}

bool UserTimerNotifications::UsesTimers() {
    if (!_checked) {
        // Set before the search, so the programs are looked up only once, whatever the result.
        _checked = true;
        _systemdRun = _runner.FindProgram("systemd-run");
        _systemctl = _runner.FindProgram("systemctl");
        _notifySend = _runner.FindProgram("notify-send");
        if (!_systemdRun || !_systemctl) FallBack("there is no user service manager (systemd-run, systemctl)");
        else if (!_notifySend) FallBack("notify-send is not installed (package libnotify-bin)");
    }
    return !_fallback;
}

// Only the first reason is logged, and nothing turns the timers back on afterwards.
void UserTimerNotifications::FallBack(const std::string& reason) {
    if (_fallback) return;
    _fallback = true;
    _log.Write("Reminders: " + reason + "; the schedule is only kept in " + _path);
}

// Call only after UsesTimers has returned true, because the program paths are dereferenced
// unchecked.
std::vector<std::string> UserTimerNotifications::TimerCommand(const std::string& unit,
                                                              const LocalNotification& notification) const {
    // Rounded up so that the reminder is not shown early: 2.3 s becomes 3. A time already past
    // gives zero or less, which is raised to 1 s below.
    const auto wait = std::chrono::ceil<std::chrono::seconds>(notification.FireTime - _clock.Now()).count();
    const auto channel = _channels.find(notification.ChannelId);
    // A channel that was never registered counts as importance 3, which means normal urgency.
    const int importance = channel != _channels.end() ? channel->second.Importance : 3;
    // The first "--" ends the options of systemd-run and the second those of notify-send, so a
    // title that begins with a dash is still taken as text.
    return {*_systemdRun,
            "--user",
            "--quiet",
            "--collect",
            "--unit=" + unit,
            "--description=Chainworks reminder",
            "--on-active=" + std::to_string(std::max<long long>(wait, 1)) + "s",
            "--timer-property=AccuracySec=1s",
            "--timer-property=RemainAfterElapse=no",
            "--",
            *_notifySend,
            "--app-name=Chainworks",
            importance >= 3 ? "--urgency=normal" : "--urgency=low",
            "--",
            CommandArgument(notification.Title),
            CommandArgument(notification.Text)};
}

void UserTimerNotifications::StopUnits(std::vector<std::string> units) {
    if (units.empty() || !_systemctl) return;
    std::vector<std::string> command = {*_systemctl, "--user", "--quiet", "stop", "--"};
    command.insert(command.end(), units.begin(), units.end());
    // Units that have already run and unloaded are not an error worth reporting.
    (void)_runner.Run(command);
}

void UserTimerNotifications::CancelAllNotifications() {
    // Also the units of an earlier run whose schedule file was lost: the pattern is matched by
    // the service manager itself.
    if (UsesTimers()) StopUnits({_unitPrefix + "*.timer", _unitPrefix + "*.service"});
    _schedule.Reminders.clear();
    // Ids start again at 1, so the reported ids must go too; otherwise Poll would take the new
    // reminder 1 for one it had already reported.
    _reported.clear();
    _nextId = 1;
    Save();
}

// Registering an id again replaces the channel. Timers already started keep their urgency, since
// the channel is read only while a command is built.
void UserTimerNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    _channels[channel.Id] = channel;
}

int UserTimerNotifications::SendNotification(const LocalNotification& notification) {
    const int id = _nextId++;
    ScheduledReminder reminder{id, notification.Title, notification.Text, notification.ChannelId,
                               notification.FireTime, ""};
    if (UsesTimers()) {
        const std::string unit = _unitPrefix + std::to_string(id);
        // Only exit code 0 stores the unit name. Any other result leaves Unit empty and ends the
        // use of timers, yet this reminder is still recorded below.
        if (_runner.Run(TimerCommand(unit, notification)) == 0)
            reminder.Unit = unit;
        else
            FallBack("systemd-run --user failed (is the user service manager running?)");
    }
    _schedule.Reminders.push_back(std::move(reminder));
    Save();
    return id;
}

void UserTimerNotifications::CancelNotification(int id) {
    auto found = std::find_if(_schedule.Reminders.begin(), _schedule.Reminders.end(),
                              [id](const ScheduledReminder& r) { return r.Id == id; });
    // An unknown id is ignored without rewriting the file.
    if (found == _schedule.Reminders.end()) return;
    if (!found->Unit.empty()) StopUnits({found->Unit + ".timer", found->Unit + ".service"});
    _schedule.Reminders.erase(found);
    Save();
}

void UserTimerNotifications::SetNotificationReceived(std::function<void(int id)> received) {
    _received = std::move(received);
}

// Reports each due id once, because the insert into `_reported` succeeds only the first time.
// Reminders that came due while the game was closed are reported as well. Without a handler
// nothing is marked, so they wait until one is set. A reported reminder stays in the schedule
// until it is cancelled.
void UserTimerNotifications::Poll() {
    if (!_received) return;
    const DateTime now = _clock.Now();
    std::vector<int> arrived;
    for (const ScheduledReminder& reminder : _schedule.Reminders)
        if (reminder.FireTime <= now && _reported.insert(reminder.Id).second) arrived.push_back(reminder.Id);
    // The handler may cancel, which changes the list.
    for (const int id : arrived)
        if (_received) _received(id);
}

// A failed write is only logged; the schedule in memory stays, and the next save writes it whole
// again.
void UserTimerNotifications::Save() {
    if (!_files.WriteAllAtomic(_path, WriteReminderSchedule(_schedule)))
        _log.Write("Reminders: cannot write " + _path);
}

}  // namespace Game::Platform
