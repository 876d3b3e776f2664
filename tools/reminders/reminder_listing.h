#pragma once

// `chainworks-tools reminders`: what the game has scheduled to remind the player, read from
// the schedule it keeps in the data folder. Kept apart from the command-line wiring so that
// tests can call it directly.

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>

#include "persistence/utf8.h"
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

// The text as one safe line for a terminal: control characters (line breaks, escape sequences,
// C1 controls) and bytes that are not UTF-8 are written as escapes, and so is the backslash, so
// an escape cannot be faked.
inline std::string EscapeControls(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            shown += "\\\\";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            shown += fmt::format("\\x{:02x}", c);
        } else if (c < 0x80) {
            shown += static_cast<char>(c);
        } else {
            // One UTF-8 sequence, checked whole; anything else is shown byte by byte.
            const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
            const std::string_view sequence = text.substr(i, length);
            if (length == 0 || sequence.size() < length || !Game::IsValidUtf8(sequence)) {
                shown += fmt::format("\\x{:02x}", c);
                ++i;
                continue;
            }
            const auto second = static_cast<unsigned char>(sequence.size() > 1 ? sequence[1] : 0);
            if (c == 0xC2 && second < 0xA0)
                shown += fmt::format("\\u{:04x}", second);  // U+0080 to U+009F, the C1 controls
            else
                shown += sequence;
            i += length;
            continue;
        }
        ++i;
    }
    return shown;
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
                       EscapeControls(path));
    const Game::DateTime now = clock.Now();
    for (const Game::Platform::ScheduledReminder& reminder : schedule->Reminders) {
        const auto local = std::chrono::time_point_cast<std::chrono::seconds>(reminder.FireTime +
                                                                              clock.UtcOffset(reminder.FireTime));
        // The file is anyone's to edit: nothing in it may move the terminal's cursor or retitle it.
        out << fmt::format("#{} {:%Y-%m-%d %H:%M} ({}) {}: {} [{}]\n", reminder.Id, local,
                           TimeLeft(reminder.FireTime - now), EscapeControls(reminder.Title),
                           EscapeControls(reminder.Text),
                           reminder.Unit.empty() ? "kept in the file only" : "user timer " + EscapeControls(reminder.Unit));
    }
    return 0;
}

}  // namespace Tools::Reminders
