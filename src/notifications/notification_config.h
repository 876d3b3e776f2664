#pragma once

#include <chrono>
#include <string>

#include "platform/clock.h"

namespace QuelLibrary::Notification {

// How long after scheduling a reminder is shown.
struct DateTimeNotificationData {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;

    Game::TimeSpan ToTimeSpan() const {
        return std::chrono::days(Days) + std::chrono::hours(Hours) + std::chrono::minutes(Minutes);
    }
};

// One reminder of the scene: translation keys of its title and text, and its delay. `At` may
// name a moment of the game ("DailyBonus": when the daily bonus can next be claimed); the
// reminder is then shown at that moment, and its delay counts only while the game does not know
// the moment or the moment has already come.
struct NotificationData {
    std::string KeyLocTitle;
    std::string KeyLocText;
    DateTimeNotificationData TimeNotification;
    std::string At;
};

}  // namespace QuelLibrary::Notification
