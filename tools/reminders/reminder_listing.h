#pragma once

// `chainworks-tools reminders`: what the game has scheduled to remind the player, read from
// the schedule it keeps in the data folder. Kept apart from the command-line wiring so that
// tests can call it directly.

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <ostream>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/reminder_schedule.h"

namespace Tools::Reminders {

// "in 2 h 5 min", "in 1 d 0 h", or "due" for a time that has passed.
inline std::string TimeLeft(Game::TimeSpan left) {
    if (left <= Game::TimeSpan::zero()) return "due";
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(left).count();
    if (minutes >= 24 * 60) return fmt::format("in {} d {} h", minutes / (24 * 60), minutes / 60 % 24);
    return fmt::format("in {} h {} min", minutes / 60, minutes % 60);
}

inline int ListReminders(const Game::Platform::IFiles& files, const Game::Platform::IClock& clock, std::ostream& out,
                         std::ostream& err) {
    const std::string path = files.DataPath() + "/" + std::string(Game::Platform::ReminderScheduleFileName);
    const std::optional<std::string> text = files.ReadAll(path);
    if (!text) {
        out << "No reminders are scheduled (" << path << " does not exist).\n";
        return 0;
    }
    std::string problem;
    const std::optional<Game::Platform::ReminderSchedule> schedule = Game::Platform::ReadReminderSchedule(*text, problem);
    if (!schedule) {
        err << "reminders: " << path << ": " << problem << "\n";
        return 1;
    }
    out << fmt::format("{} reminder{} in {}:\n", schedule->Reminders.size(), schedule->Reminders.size() == 1 ? "" : "s",
                       path);
    const Game::DateTime now = clock.Now();
    for (const Game::Platform::ScheduledReminder& reminder : schedule->Reminders) {
        const auto local = std::chrono::time_point_cast<std::chrono::seconds>(reminder.FireTime +
                                                                              clock.UtcOffset(reminder.FireTime));
        out << fmt::format("#{} {:%Y-%m-%d %H:%M} ({}) {}: {} [{}]\n", reminder.Id, local,
                           TimeLeft(reminder.FireTime - now), reminder.Title, reminder.Text,
                           reminder.Unit.empty() ? "kept in the file only" : "user timer " + reminder.Unit);
    }
    return 0;
}

}  // namespace Tools::Reminders
