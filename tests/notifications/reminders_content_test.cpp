/*
 * Checks how reminders are read from JSON text: good text becomes a list with delays, and bad text
 * raises an error that names the file and the field. The last test reads the shipped content
 * folder instead of made-up text and looks up its keys in both translation tables. The messages
 * are compared in full, so a change of wording has to be made here as well.
 */
#include "notifications/reminders_content.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/directory_assets.h"
#include "support/content_dir.h"

namespace {

using namespace std::chrono_literals;
using QuelLibrary::Notification::LoadReminders;
using QuelLibrary::Notification::ReadReminders;
using QuelLibrary::Notification::RemindersContentError;

// Hours is left out and counts as zero: 1 day and 30 minutes give 24h30m.
TEST(RemindersContentTest, AReminderOfOneDayFiresTwentyFourHoursLater) {
    const auto reminders = ReadReminders(
        R"({"Reminders": [{"KeyLocTitle": "A", "KeyLocText": "B", "TimeNotification": {"Days": 1, "Minutes": 30}}]})",
        "R.json");
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].KeyLocTitle, "A");
    EXPECT_EQ(reminders[0].KeyLocText, "B");
    EXPECT_EQ(reminders[0].TimeNotification.ToTimeSpan(), 24h + 30min);
}

// Two limits work together. A single Hours value may go up to 8784, which is 366 days of 24 hours,
// and the sum is checked on its own: 300 days and 2000 hours are 7200 + 2000 = 9200 hours, too
// long although 2000 alone is within its range.
TEST(RemindersContentTest, RefusesWhatCannotBeScheduledNamingTheField) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "R.json: the file is not valid JSON (parse error at line 1, column 2: syntax error while parsing "
                     "value - invalid literal; last read: 'no')"},
        {R"({"Reminder": []})", "R.json, field Reminders: must be a list of reminders"},
        {R"({"Reminders": [{"KeyLocText": "B", "TimeNotification": {"Hours": 1}}]})",
         "R.json, field Reminders[0].KeyLocTitle: must be a translation key"},
        {R"({"Reminders": [{"KeyLocTitle": "A", "KeyLocText": "B"}]})",
         "R.json, field Reminders[0].TimeNotification: must be {\"Days\", \"Hours\", \"Minutes\"}"},
        {R"({"Reminders": [{"KeyLocTitle": "A", "KeyLocText": "B", "TimeNotification": {"Hours": -2}}]})",
         "R.json, field Reminders[0].TimeNotification.Hours: must be from 0 to 8784"},
        {R"({"Reminders": [{"KeyLocTitle": "A", "KeyLocText": "B", "TimeNotification": {"Hours": 1.5}}]})",
         "R.json, field Reminders[0].TimeNotification.Hours: must be a whole number"},
        {R"({"Reminders": [{"KeyLocTitle": "A", "KeyLocText": "B", "TimeNotification": {}}]})",
         "R.json, field Reminders[0].TimeNotification: the delay must be longer than zero"},
        {R"({"Reminders": [{"KeyLocTitle": "A", "KeyLocText": "B", "TimeNotification": {"Days": 300, "Hours": 2000}}]})",
         "R.json, field Reminders[0].TimeNotification: the delay must be at most a year"},
        {R"({"Reminders": [{"KeyLocTitle": "A", "KeyLocText": "B", "TimeNotification": {"Hours": 1}, "At": "Chest"}]})",
         "R.json, field Reminders[0].At: must be \"DailyBonus\""}};
    for (const auto& [text, message] : cases) {
        try {
            (void)ReadReminders(text, "R.json");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "read " << text;
        } catch (const RemindersContentError& error) {
            // Compares the characters, not the pointers, because `message` is a std::string.
            EXPECT_EQ(error.what(), message);
        }
    }
}

// Reads the table with the JSON library directly and not through the game's localization, so the
// check does not depend on that code. A file that cannot be read makes the parse throw, which
// fails the test.
std::set<std::string> TranslationKeys(const std::string& language) {
    std::ifstream in(Game::Testing::ContentDir() + "/Localization/" + language + ".json");
    const nlohmann::json table = nlohmann::json::parse(in);
    std::set<std::string> keys;
    for (const auto& item : table["Data"]) keys.insert(item["Key"].get<std::string>());
    return keys;
}

TEST(RemindersContentTest, TheShippedRemindersComeAfterTwoEightAndTwentyFourHoursInBothLanguages) {
    const Game::Platform::DirectoryAssets assets(Game::Testing::ContentDir());
    const auto reminders = LoadReminders(assets);
    std::vector<Game::TimeSpan> delays;
    for (const auto& reminder : reminders) delays.push_back(reminder.TimeNotification.ToTimeSpan());
    // The list is compared in file order, so moving the reminders around in the content fails here
    // even if the delays stay the same.
    EXPECT_EQ(delays, (std::vector<Game::TimeSpan>{2h, 8h, 24h}));
    EXPECT_EQ(reminders[1].At, QuelLibrary::Notification::DailyBonusMoment) << "the daily-bonus reminder comes when the bonus can be claimed";
    for (const std::string language : {"English", "Russian"}) {
        const std::set<std::string> keys = TranslationKeys(language);
        for (const auto& reminder : reminders) {
            // The key is printed with its language, since a key may be present in one table and
            // missing from the other.
            EXPECT_TRUE(keys.contains(reminder.KeyLocTitle)) << language << " lacks " << reminder.KeyLocTitle;
            EXPECT_TRUE(keys.contains(reminder.KeyLocText)) << language << " lacks " << reminder.KeyLocText;
        }
    }
}

}  // namespace
