/*
 * Turns a reminder schedule into indented JSON text and back. Both directions use the same six
 * keys, so a key renamed in the writer must be renamed in the reader too. Reading is all or
 * nothing: the first bad entry rejects the whole text with a message in `problem`, and no partial
 * schedule is returned.
 */
#include "platform/reminder_schedule.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Game::Platform {

namespace {

using nlohmann::ordered_json;

// The cast drops the fraction of a second, so a time of 10.9 s is written as 10 and reads back
// slightly earlier than it was scheduled.
std::int64_t UnixSeconds(DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

std::string WriteReminderSchedule(const ReminderSchedule& schedule) {
    ordered_json reminders = ordered_json::array();
    for (const ScheduledReminder& reminder : schedule.Reminders) {
        ordered_json entry;
        entry["Id"] = reminder.Id;
        entry["Title"] = reminder.Title;
        entry["Text"] = reminder.Text;
        entry["Channel"] = reminder.ChannelId;
        entry["FireTime"] = UnixSeconds(reminder.FireTime);  // seconds since 1970-01-01 00:00 UTC
        entry["Unit"] = reminder.Unit;
        reminders.push_back(std::move(entry));
    }
    ordered_json root;
    root["Reminders"] = std::move(reminders);
    // Titles come from translations; a broken byte must not make the whole file unwritable.
    return root.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

std::optional<ReminderSchedule> ReadReminderSchedule(const std::string& text, std::string& problem) {
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches before any key is looked up.
    const ordered_json root = ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("Reminders") || !root["Reminders"].is_array()) {
        problem = "not a schedule of reminders";
        return std::nullopt;
    }
    ReminderSchedule schedule;
    for (const ordered_json& entry : root["Reminders"]) {
        // The order of these tests matters. `value` throws on anything but an object, and `[]` on
        // a const object needs the key to exist, so `is_object` and `contains` come first. A
        // missing string falls back to null, which `is_string` refuses.
        const bool sound = entry.is_object() && entry.contains("Id") && entry["Id"].is_number_integer() &&
                           entry.contains("FireTime") && entry["FireTime"].is_number_integer() &&
                           entry.value("Title", ordered_json()).is_string() &&
                           entry.value("Text", ordered_json()).is_string() &&
                           entry.value("Channel", ordered_json()).is_string() &&
                           entry.value("Unit", ordered_json()).is_string();
        if (!sound) {
            problem = "a reminder needs Id, Title, Text, Channel, FireTime and Unit";
            return std::nullopt;
        }
        const auto seconds = entry["FireTime"].get<std::int64_t>();
        // Past the range of the clock's time points: not a time this game wrote.
        if (seconds < -(std::int64_t{1} << 40) || seconds > (std::int64_t{1} << 40)) {
            problem = "a reminder's FireTime is out of range";
            return std::nullopt;
        }
        // Read as 64 bits before narrowing, so an Id of 4294967297 is refused instead of turning
        // into 1.
        const auto id = entry["Id"].get<std::int64_t>();
        if (id < 1 || id > std::numeric_limits<int>::max()) {
            problem = "a reminder's Id is out of range";
            return std::nullopt;
        }
        schedule.Reminders.push_back({static_cast<int>(id), entry["Title"].get<std::string>(),
                                      entry["Text"].get<std::string>(), entry["Channel"].get<std::string>(),
                                      DateTime(std::chrono::seconds(seconds)), entry["Unit"].get<std::string>()});
    }
    return schedule;
}

}  // namespace Game::Platform
