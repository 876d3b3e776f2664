#pragma once

#include <functional>
#include <string>

#include "platform/clock.h"

namespace Game::Platform {

// A group of notifications the player can tune as one (sound, banner) where the system has such
// groups. Importance follows the phone platforms' scale: 4 is high.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;
};

// One local notification to be shown at FireTime, also when the game is closed.
struct LocalNotification {
    std::string Title;
    std::string Text;
    DateTime FireTime;
    std::string ChannelId;
};

// The device's local notification service. The notifications it holds outlive the game.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    // Removes every notification of this game that has not been shown yet.
    virtual void CancelAllNotifications() = 0;
    // Registering a channel again is harmless.
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    // Schedules a notification; the id names it for CancelNotification.
    virtual int SendNotification(const LocalNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    // The changes since the last commit make one schedule. A service that writes its schedule
    // down does so here, once, rather than after every change.
    virtual void Commit() {}
    // Called with the id of a notification that arrives while the game runs; an empty
    // function stops the calls.
    virtual void SetNotificationReceived(std::function<void(int id)> received) = 0;
    // A service that has no thread of its own reports arrivals from here; called every frame.
    virtual void Poll() {}
};

}  // namespace Game::Platform
