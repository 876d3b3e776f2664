#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "notifications/notification_config.h"
#include "production/catalogue_error.h"

namespace Game::Platform {
class IAssets;
}

namespace QuelLibrary::Notification {

// The reminders file of the scene cannot be used. Raised while the run-long services start,
// so the game stops with a message naming the file and the field, like any broken content.
class RemindersContentError : public Game::CatalogueError {
public:
    using Game::CatalogueError::CatalogueError;
};

// content/Scenes/Reminders.json:
//   {"Reminders": [{"KeyLocTitle": "...", "KeyLocText": "...",
//                   "TimeNotification": {"Days": 0, "Hours": 2, "Minutes": 0}, "At": "DailyBonus"}, ...]}
// Keys must be non-empty, each delay part 0 or more, every delay longer than zero, and the
// whole delay at most a year. "At" is optional and names a moment the game knows.
inline constexpr std::string_view RemindersPath = "Scenes/Reminders.json";
// The moment the daily bonus can next be claimed.
inline constexpr std::string_view DailyBonusMoment = "DailyBonus";

std::vector<NotificationData> ReadReminders(const std::string& text, const std::string& path);
std::vector<NotificationData> LoadReminders(const Game::Platform::IAssets& assets);

}  // namespace QuelLibrary::Notification
