#pragma once

// `chainworks-tools reminders fire --data-dir DIR ID`: what a reminder's timer runs when its time
// comes. The reminder is shown only if it is still in the folder's schedule, its time has come,
// and no game holds the folder: a player who is playing needs no reminder to come back.

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "platform/clock.h"
#include "platform/data_folder_lock.h"
#include "platform/files.h"
#include "platform/process_runner.h"
#include "platform/reminder_schedule.h"
#include "reminders/reminder_listing.h"

namespace Tools::Reminders {

// The game holds its folder's lock for as long as it runs; taking the lock for a moment tells.
inline bool GameHoldsFolder(const std::string& folder) {
    std::string problem;
    const bool free = Game::Platform::DataFolderLock::TryAcquire(folder, &problem).has_value();
    return !free && problem == Game::Platform::AnotherGameIsRunning(folder);
}

// A timer may run a little early against the clock the game read (its accuracy, a rounded wait).
inline constexpr Game::TimeSpan FireTolerance = std::chrono::minutes(1);

// 0 when the reminder was shown or rightly not shown (the reason goes to `out`); 1 when it should
// have been shown and could not be.
inline int FireReminder(const Game::Platform::IFiles& files, const Game::Platform::IClock& clock,
                        Game::Platform::IProcessRunner& runner, int id, const std::function<bool()>& gameHoldsFolder,
                        std::ostream& out, std::ostream& err) {
    const std::string path = files.DataPath() + "/" + std::string(Game::Platform::ReminderScheduleFileName);
    std::string problem;
    const std::optional<std::string> text = files.ReadAll(path);
    const std::optional<Game::Platform::ReminderSchedule> schedule =
        text ? Game::Platform::ReadReminderSchedule(*text, problem) : std::nullopt;
    if (text && !schedule) {
        err << "reminders: " << EscapeControls(path) << ": " << problem << "\n";
        return 1;
    }
    const Game::Platform::ScheduledReminder* reminder = nullptr;
    if (schedule) {
        const auto found = std::find_if(schedule->Reminders.begin(), schedule->Reminders.end(),
                                        [id](const Game::Platform::ScheduledReminder& r) { return r.Id == id; });
        if (found != schedule->Reminders.end()) reminder = &*found;
    }
    if (reminder == nullptr) {
        out << fmt::format("reminder #{} is no longer scheduled\n", id);
        return 0;
    }
    if (reminder->FireTime > clock.Now() + FireTolerance) {
        out << fmt::format("reminder #{} is not due yet ({})\n", id, TimeLeft(reminder->FireTime - clock.Now()));
        return 0;
    }
    if (gameHoldsFolder()) {
        out << fmt::format("reminder #{} not shown: a game is running on {}\n", id, EscapeControls(files.DataPath()));
        return 0;
    }
    const std::optional<std::string> notifySend = runner.FindProgram("notify-send");
    if (!notifySend) {
        err << "reminders: notify-send is not installed (package libnotify-bin)\n";
        return 1;
    }
    // The texts are single arguments after "--": nothing in them is read as an option or a command.
    if (runner.Run({*notifySend, "--app-name=Chainworks", "--urgency=normal", "--", reminder->Title, reminder->Text}) !=
        0) {
        err << "reminders: notify-send could not show reminder #" << id << "\n";
        return 1;
    }
    out << fmt::format("reminder #{} shown\n", id);
    return 0;
}

}  // namespace Tools::Reminders
