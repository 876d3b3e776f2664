#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/singleton.h"
#include "localization/localization_item.h"
#include "notifications/notification_config.h"

namespace Game::Platform {
class INotificationService;
}
namespace QuelLibrary::LocalizationSpace {
class Localization;
}

namespace QuelLibrary::Notification {

// The reminders that bring a player back. One for the run, on the splash scene's persistent
// object. The whole schedule is cancelled and rebuilt at start-up, whenever the game goes to
// the background or is closed, and when the language changes, so the reminders always count
// from the moment the player left and speak the current language.
class Notification final : public Common::Singleton<Notification>, public LocalizationSpace::ILocalizationItem {
public:
    // Without a list, the scene's reminders file is read when the service starts.
    Notification() = default;
    explicit Notification(std::vector<NotificationData> notificationCollection)
        : _notificationCollection(std::move(notificationCollection)), _setInScene(true) {}

    void ChangeLocalization() override { RebuildSchedule(); }

    // Schedules every reminder, in list order.
    void CreateNotification();
    // Schedules one reminder in the current language; the service's id of it.
    int CreateNotification(const NotificationData& data);

    const std::vector<NotificationData>& Reminders() const { return _notificationCollection; }

    // When a named moment of the game comes (a reminder's `At`), asked at every rebuild; an
    // empty function forgets the moment. Setting one rebuilds the schedule, so the reminders
    // use it from then on.
    using Moment = std::function<std::optional<Game::DateTime>()>;
    void SetMoment(const std::string& name, Moment when);

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void Update(float deltaTime) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static constexpr std::string_view _channelId = "generalNotifications";

    void RebuildSchedule();
    void OnNotificationReceived(int id);

    // The live translation table; null when there is none (then nothing is scheduled).
    LocalizationSpace::Localization* TakeLocalization();

    std::vector<NotificationData> _notificationCollection;
    std::map<std::string, Moment> _moments;
    bool _setInScene = false;
    Game::Platform::INotificationService* _service = nullptr;
    LocalizationSpace::Localization* _localization = nullptr;
};

}  // namespace QuelLibrary::Notification
