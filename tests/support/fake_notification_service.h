#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/notifications.h"

namespace Game::Testing {

// A notification service that keeps what is scheduled and notes every call in order, so a test
// sees that each rebuild starts by cancelling everything. Arrive() plays the device reporting a
// notification while the game runs.
class FakeNotificationService final : public Platform::INotificationService {
public:
    struct Pending {
        int Id = 0;
        Platform::LocalNotification Notification;
    };

    void CancelAllNotifications() override {
        Calls.push_back("cancel all");
        Scheduled.clear();
    }
    void RegisterNotificationChannel(const Platform::NotificationChannel& channel) override {
        Calls.push_back("channel " + channel.Id);
        Channels.push_back(channel);
    }
    int SendNotification(const Platform::LocalNotification& notification) override {
        const int id = NextId++;
        Calls.push_back("send " + std::to_string(id));
        Scheduled.push_back({id, notification});
        return id;
    }
    void CancelNotification(int id) override {
        Calls.push_back("cancel " + std::to_string(id));
        std::erase_if(Scheduled, [id](const Pending& p) { return p.Id == id; });
    }
    void Commit() override { Calls.push_back("commit"); }
    void SetNotificationReceived(std::function<void(int id)> received) override { Received = std::move(received); }
    void Poll() override { ++Polls; }

    void Arrive(int id) {
        if (Received) Received(id);
    }

    std::vector<std::string> Calls;
    std::vector<Pending> Scheduled;
    std::vector<Platform::NotificationChannel> Channels;
    std::function<void(int)> Received;
    int NextId = 41;
    int Polls = 0;
};

}  // namespace Game::Testing
