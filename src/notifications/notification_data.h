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

// One reminder of the scene: translation keys of its title and text, and its delay.
struct NotificationData {
    std::string KeyLocTitle;
    std::string KeyLocText;
    DateTimeNotificationData TimeNotification;
};

}  // namespace QuelLibrary::Notification
