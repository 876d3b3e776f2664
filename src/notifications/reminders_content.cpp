/*
 * Turns the JSON text of the reminders into NotificationData records, in file order, and refuses
 * the whole text at the first thing wrong. LoadReminders fetches the asset and hands it to
 * ReadReminders, which walks the list and lets Reader check the single fields. A refusal is thrown
 * as a RemindersContentError that carries the path, so a caller gets the complete list or none of
 * it.
 */
#include "notifications/reminders_content.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/json_text_problem.h"

namespace QuelLibrary::Notification {

namespace {

using nlohmann::json;

constexpr int kMaxDays = 366;

// Keeps a reference to the path, not a copy, so the string must outlive the Reader.
struct Reader {
    const std::string& Path;

    [[noreturn]] void Fail(const std::string& field, std::string_view problem) const {
        throw RemindersContentError(fmt::format("{}, field {}: {}", Path, field, problem));
    }

    std::string Key(const json& entry, const std::string& at, const char* name) const {
        const std::string field = at + "." + name;
        if (!entry.contains(name) || !entry[name].is_string() || entry[name].get<std::string>().empty())
            Fail(field, "must be a translation key");
        return entry[name].get<std::string>();
    }

    // A missing part counts as 0, but one that is present must be an integer: 2.0 and null are
    // refused. The value is compared with max as 64 bits before it is narrowed, so a huge number
    // cannot wrap into the range.
    int Part(const json& delay, const std::string& at, const char* name, int max) const {
        const std::string field = at + "." + name;
        if (!delay.contains(name)) return 0;
        if (!delay[name].is_number_integer()) Fail(field, "must be a whole number");
        const auto value = delay[name].get<std::int64_t>();
        if (value < 0 || value > max) Fail(field, fmt::format("must be from 0 to {}", max));
        return static_cast<int>(value);
    }
};

}  // namespace

std::vector<NotificationData> ReadReminders(const std::string& text, const std::string& path) {
    const Reader reader{path};
    // With exceptions off, broken text gives a discarded value, and the error can be worded here
    // with the path.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded())
        throw RemindersContentError(
            path + ": the file is not valid JSON (" +
            Game::Platform::FindJsonTextProblem(text).value_or(Game::Platform::JsonTextProblem{"", "not JSON"}).Describe() +
            ")");
    // operator[] on a const json needs an existing key, so contains comes first. An empty list
    // passes and gives no reminders.
    if (!root.is_object() || !root.contains("Reminders") || !root["Reminders"].is_array())
        reader.Fail("Reminders", "must be a list of reminders");

    std::vector<NotificationData> reminders;
    for (std::size_t i = 0; i < root["Reminders"].size(); ++i) {
        const json& entry = root["Reminders"][i];
        const std::string at = fmt::format("Reminders[{}]", i);
        if (!entry.is_object()) reader.Fail(at, "must be an object");
        NotificationData data;
        data.KeyLocTitle = reader.Key(entry, at, "KeyLocTitle");
        data.KeyLocText = reader.Key(entry, at, "KeyLocText");
        const std::string delayAt = at + ".TimeNotification";
        if (!entry.contains("TimeNotification") || !entry["TimeNotification"].is_object())
            reader.Fail(delayAt, "must be {\"Days\", \"Hours\", \"Minutes\"}");
        const json& delay = entry["TimeNotification"];
        // Each part may fill the whole limit by itself, Hours up to 366 * 24 = 8784. The sum is
        // checked below: 366 days and 1 minute passes here and fails there.
        data.TimeNotification = {reader.Part(delay, delayAt, "Days", kMaxDays),
                                 reader.Part(delay, delayAt, "Hours", kMaxDays * 24),
                                 reader.Part(delay, delayAt, "Minutes", kMaxDays * 24 * 60)};
        const auto span = data.TimeNotification.ToTimeSpan();
        if (span <= Game::TimeSpan::zero()) reader.Fail(delayAt, "the delay must be longer than zero");
        if (span > std::chrono::days(kMaxDays)) reader.Fail(delayAt, "the delay must be at most a year");
        if (entry.contains("At")) {
            if (!entry["At"].is_string() || entry["At"].get<std::string>() != DailyBonusMoment)
                reader.Fail(at + ".At", fmt::format("must be \"{}\"", DailyBonusMoment));
            data.At = entry["At"].get<std::string>();
        }
        reminders.push_back(std::move(data));
    }
    return reminders;
}

std::vector<NotificationData> LoadReminders(const Game::Platform::IAssets& assets) {
    const std::string path(RemindersPath);
    const std::optional<std::string> text = assets.LoadText(path);
    if (!text) throw RemindersContentError(path + ": the file is missing");
    return ReadReminders(*text, path);
}

}  // namespace QuelLibrary::Notification
