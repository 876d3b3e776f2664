#pragma once

// The reminders the game has scheduled, as kept in the data folder ("reminders.json"): what
// `chainworks-tools reminders` lists, and the whole schedule where the desktop has no timers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace Game::Platform {

struct ScheduledReminder {
    int Id = 0;
    std::string Title;
    std::string Text;
    std::string ChannelId;
    DateTime FireTime;
    // The user timer that shows it, or empty when it is only kept in the file.
    std::string Unit;
};

struct ReminderSchedule {
    std::vector<ScheduledReminder> Reminders;
};

inline constexpr std::string_view ReminderScheduleFileName = "reminders.json";

std::string WriteReminderSchedule(const ReminderSchedule& schedule);
// Nothing, with `problem` set, for a text that is not a schedule.
std::optional<ReminderSchedule> ReadReminderSchedule(const std::string& text, std::string& problem);

}  // namespace Game::Platform
