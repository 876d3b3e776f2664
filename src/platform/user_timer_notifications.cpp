/*
 * Keeps local reminders as timers of the user's service manager by turning each call on the game's
 * thread into a job for one worker thread. There are two copies of the schedule: `_schedule`
 * changes at once on the game's thread, while `_written` follows as the worker runs the jobs,
 * gains the unit names and is what goes to the file. Jobs run in the order they were queued, so a
 * Write stores the result of the changes before it. Log lines from the worker wait under the mutex
 * until the game's thread writes them out.
 */
#include "platform/user_timer_notifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace Game::Platform {

namespace {

// The service manager expands "$NAME" in a command's arguments; "$$" is a literal dollar sign.
// A NUL byte cannot be passed at all.
std::string CommandArgument(const std::string& text) {
    // "cost $5" comes out as "cost $$5", which the service manager turns back into "cost $5".
    std::string argument;
    argument.reserve(text.size());
    for (const char c : text) {
        if (c == '\0') continue;
        if (c == '$') argument += '$';
        argument += c;
    }
    return argument;
}

// The prefix also goes into the stop patterns, so a '*' or '?' must not get in, and an empty one
// would give "*.timer", which matches every timer of the user.
bool IsPlainPrefix(const std::string& prefix) {
    return !prefix.empty() && std::all_of(prefix.begin(), prefix.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

}  // namespace

// Different spellings of one folder must give one prefix, or a later run would not recognise its
// own units; the path is therefore made absolute and its links resolved before it is hashed.
std::string ReminderUnitPrefix(const std::string& dataFolder) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder, error), error);
    if (error) path = dataFolder;
    // FNV-1a: stable from run to run and build to build, which std::hash need not be.
    std::uint64_t hash = 14695981039346656037ull;
    // "/data/game/" and "/data/game" hash alike; the size test leaves the root folder "/" intact.
    std::string folder = path.lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
    // sign-extended and flip the upper bits of the hash.
    for (const char c : folder) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return fmt::format("chainworks-reminder-{:016x}-", hash);
}

std::vector<std::string> ReminderFireCommand(const std::string& tools, const std::string& dataFolder) {
    return {tools, "reminders", "fire", "--data-dir", dataFolder};
}

// Loads the saved schedule before the worker exists, so no lock is needed here, and a refused
// prefix throws while there is no thread to join.
UserTimerNotifications::UserTimerNotifications(IFiles& files, const IClock& clock, ILog& log, IProcessRunner& runner,
                                               ReminderTimerSettings settings)
    : _files(files),
      _clock(clock),
      _log(log),
      _runner(runner),
      _settings(std::move(settings)),
      _path(files.DataPath() + "/" + std::string(ReminderScheduleFileName)) {
    if (!IsPlainPrefix(_settings.UnitPrefix))
        throw std::invalid_argument("a reminder unit prefix may hold only a-z, 0-9 and '-'");
    if (const std::optional<std::string> text = _files.ReadAll(_path)) {
        std::string problem;
        if (std::optional<ReminderSchedule> schedule = ReadReminderSchedule(*text, problem)) {
            _schedule = std::move(*schedule);
            // With loaded ids 3 and 7 the next one is 8, so a new unit cannot take the name of a
            // timer that is still waiting.
            for (const ScheduledReminder& reminder : _schedule.Reminders) _nextId = std::max(_nextId, reminder.Id + 1);
        } else {
            _log.Write("Reminders: " + _path + " cannot be read (" + problem + "); starting a new schedule");
        }
    }
    _written = _schedule;
    // Started last, because the worker uses the members set above without further checks.
    _worker = std::thread([this] { WorkerLoop(); });
}

// The order matters: the last Write is queued before `_stopping` is set, the worker empties the
// queue before it leaves, and the log is written after the join, when no more lines can come.
UserTimerNotifications::~UserTimerNotifications() {
    if (_uncommitted) Commit();
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _worker.join();
    WriteLog();
}

void UserTimerNotifications::Enqueue(Job job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void UserTimerNotifications::Drain() {
    {
        std::unique_lock lock(_mutex);
        // An empty queue is not enough: the worker takes the whole queue at once, so `_busy`
        // stands for the jobs it is still running.
        _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
    }
    WriteLog();
}

void UserTimerNotifications::WriteLog() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(_mutex);
        // Swapped out under the lock and written after it, so a slow log does not hold up the
        // worker.
        lines.swap(_logLines);
    }
    for (const std::string& line : lines) _log.Write(line);
}

void UserTimerNotifications::WorkerLoop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // Reached with an empty queue only when stopping, so jobs queued before the stop are still
        // done.
        if (_jobs.empty()) return;
        // A rebuild starts by cancelling everything: whatever waits before the last such
        // cancel would be undone by it, so only its write is kept (the file must still be
        // written once more, after it).
        std::deque<Job> batch;
        batch.swap(_jobs);
        const auto lastCancel = std::find_if(batch.rbegin(), batch.rend(),
                                             [](const Job& job) { return job.What == Job::Kind::CancelAll; });
        // For Send, Write, CancelAll, Send, Write the search from the back finds index 2; base()
        // is one past it, so std::prev leads back to the cancel and the first two jobs are
        // dropped.
        if (lastCancel != batch.rend()) batch.erase(batch.begin(), std::prev(lastCancel.base()));
        _busy = true;
        lock.unlock();
        for (const Job& job : batch) Run(job);
        lock.lock();
        _busy = false;
        if (_jobs.empty()) _idle.notify_all();
    }
}

// Looks for the programs once, at the first job that asks; a later failure of systemd-run also
// makes the answer false for the rest of this object's life.
bool UserTimerNotifications::UsesTimers() {
    if (!_checked) {
        _checked = true;
        _systemdRun = _runner.FindProgram("systemd-run");
        _systemctl = _runner.FindProgram("systemctl");
        if (!_systemdRun || !_systemctl) FallBack("there is no user service manager (systemd-run, systemctl)");
        else if (!_runner.FindProgram("notify-send")) FallBack("notify-send is not installed (package libnotify-bin)");
        else if (_settings.FireCommand.empty()) FallBack("chainworks-tools, which shows a due reminder, is not found");
    }
    return !_fallback;
}

// Only the first reason is logged. `_fallback` belongs to the worker and needs no lock, but
// `_logLines` is shared.
void UserTimerNotifications::FallBack(const std::string& reason) {
    if (_fallback) return;
    _fallback = true;
    std::lock_guard lock(_mutex);
    _logLines.push_back("Reminders: " + reason + "; the schedule is only kept in " + _path);
}

void UserTimerNotifications::StopUnits(std::vector<std::string> units) {
    // Asks for systemctl rather than for `_fallback`, so units made before a failed systemd-run
    // can still be stopped.
    if (units.empty() || !_systemctl) return;
    std::vector<std::string> command = {*_systemctl, "--user", "--quiet", "stop", "--"};
    command.insert(command.end(), units.begin(), units.end());
    // Units that have already run and unloaded are not an error worth reporting.
    (void)_runner.Run(command);
}

// Runs on the worker without the mutex held, so slow programs never block the game's thread in
// Enqueue.
void UserTimerNotifications::Run(const Job& job) {
    switch (job.What) {
        case Job::Kind::CancelAll:
            // Also the units of an earlier run whose schedule file was lost: the pattern is
            // matched by the service manager itself, and holds this folder's identity.
            if (UsesTimers())
                StopUnits({_settings.UnitPrefix + "*.timer", _settings.UnitPrefix + "*.service"});
            _written.Reminders.clear();
            break;
        case Job::Kind::Send: {
            ScheduledReminder reminder = job.Reminder;
            if (UsesTimers()) {
                const std::string unit = _settings.UnitPrefix + std::to_string(reminder.Id);
                // A wait of 0 or -5 seconds becomes "--on-active=1s", so a reminder already due
                // still gets a timer. The unit name yields a .timer and a .service, the pair that
                // Cancel names.
                std::vector<std::string> command = {*_systemdRun,
                                                    "--user",
                                                    "--quiet",
                                                    "--collect",
                                                    "--unit=" + unit,
                                                    CommandArgument("--description=Chainworks reminder (" +
                                                                    _files.DataPath() + ")"),
                                                    "--on-active=" + std::to_string(std::max(job.WaitSeconds, 1ll)) + "s",
                                                    "--timer-property=AccuracySec=1s",
                                                    "--timer-property=RemainAfterElapse=no",
                                                    "--"};
                for (const std::string& argument : _settings.FireCommand) command.push_back(CommandArgument(argument));
                command.push_back(std::to_string(reminder.Id));
                if (_runner.Run(command) == 0)
                    reminder.Unit = unit;
                else
                    FallBack("systemd-run --user failed (is the user service manager running?)");
            }
            // Kept whether or not a timer was made; an empty Unit marks a reminder that is only in
            // the file.
            _written.Reminders.push_back(std::move(reminder));
            break;
        }
        case Job::Kind::Cancel: {
            const int id = job.Reminder.Id;
            auto found = std::find_if(_written.Reminders.begin(), _written.Reminders.end(),
                                      [id](const ScheduledReminder& r) { return r.Id == id; });
            if (found == _written.Reminders.end()) break;
            if (!found->Unit.empty()) StopUnits({found->Unit + ".timer", found->Unit + ".service"});
            _written.Reminders.erase(found);
            break;
        }
        case Job::Kind::Write:
            if (!_files.WriteAllAtomic(_path, WriteReminderSchedule(_written))) {
                std::lock_guard lock(_mutex);
                _logLines.push_back("Reminders: cannot write " + _path);
            }
            break;
    }
}

// Ids start again at 1, so `_reported` must be emptied too, or a new reminder 1 would count as
// already reported. The queued cancel runs before later Sends, which frees the old unit names.
void UserTimerNotifications::CancelAllNotifications() {
    _schedule.Reminders.clear();
    _reported.clear();
    _nextId = 1;
    _uncommitted = true;
    Enqueue({Job::Kind::CancelAll, {}, 0});
}

// The desktop's notification daemon has no channels: every reminder is shown alike.
void UserTimerNotifications::RegisterNotificationChannel(const NotificationChannel&) {}

int UserTimerNotifications::SendNotification(const LocalNotification& notification) {
    const int id = _nextId++;
    ScheduledReminder reminder{id, notification.Title, notification.Text, notification.ChannelId,
                               notification.FireTime, ""};
    // Rounded up so that the timer is not early: a reminder 90.2 seconds away waits 91.
    const auto wait = std::chrono::ceil<std::chrono::seconds>(notification.FireTime - _clock.Now()).count();
    _schedule.Reminders.push_back(reminder);
    _uncommitted = true;
    Enqueue({Job::Kind::Send, std::move(reminder), static_cast<long long>(wait)});
    return id;
}

void UserTimerNotifications::CancelNotification(int id) {
    // An unknown id changes nothing and causes no write.
    const auto erased = std::erase_if(_schedule.Reminders, [id](const ScheduledReminder& r) { return r.Id == id; });
    if (erased == 0) return;
    _uncommitted = true;
    ScheduledReminder which;
    which.Id = id;
    Enqueue({Job::Kind::Cancel, std::move(which), 0});
}

// Any number of changes since the last call cost one write; without a change nothing is queued.
void UserTimerNotifications::Commit() {
    if (!_uncommitted) return;
    _uncommitted = false;
    Enqueue({Job::Kind::Write, {}, 0});
}

void UserTimerNotifications::SetNotificationReceived(std::function<void(int id)> received) {
    _received = std::move(received);
}

void UserTimerNotifications::Poll() {
    WriteLog();
    // Without a handler nothing is marked as reported, so reminders that came due meanwhile are
    // reported once one is set.
    if (!_received) return;
    const DateTime now = _clock.Now();
    std::vector<int> arrived;
    for (const ScheduledReminder& reminder : _schedule.Reminders)
        if (reminder.FireTime <= now && _reported.insert(reminder.Id).second) arrived.push_back(reminder.Id);
    // The handler may cancel, which changes the list.
    for (const int id : arrived)
        if (_received) _received(id);
}

}  // namespace Game::Platform
