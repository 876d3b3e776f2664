/*
 * Keeps the host's notification service supplied with the reminders. Start-up, pause, quit, a
 * language change and a newly set moment all lead to RebuildSchedule, which cancels everything,
 * sends each reminder anew and commits. OnAwake has to store the service first; until then, or on
 * a host without one, nothing is scheduled. Update polls the service, and a reminder reported as
 * received is cancelled.
 */
#include "notifications/notification.h"

#include "localization/live/localization.h"
#include "notifications/reminders_content.h"
#include "platform/services.h"

namespace QuelLibrary::Notification {

void Notification::OnAwake() {
    const Game::Platform::Services& services = Services();
    // The flag decides, not the size, so an empty list given to the constructor also keeps the
    // file from being read.
    if (!_setInScene && services.assets != nullptr)
        _notificationCollection = LoadReminders(*services.assets);
    _service = services.notifications;
    if (_service == nullptr) {
        if (services.log != nullptr) services.log->Write("Notification: this host shows no reminders");
        return;
    }
    RebuildSchedule();
}

void Notification::OnShow() {
    if (_service != nullptr) _service->SetNotificationReceived([this](int id) { OnNotificationReceived(id); });
}

void Notification::OnHide() {
    // The callback holds `this`, so it is taken back when the component is hidden.
    if (_service != nullptr) _service->SetNotificationReceived(nullptr);
}

void Notification::Update(float) {
    if (_service != nullptr) _service->Poll();
}

void Notification::OnApplicationPause(bool paused) {
    if (paused) RebuildSchedule();
}

// A desktop game is usually left by closing it rather than by sending it to the background, so
// closing counts as leaving too.
void Notification::OnApplicationQuit() { RebuildSchedule(); }

void Notification::RebuildSchedule() {
    if (_service == nullptr) return;
    _service->CancelAllNotifications();
    if (TakeLocalization() != nullptr) {
        _service->RegisterNotificationChannel(
            {std::string(_channelId), "General Channel", "Generic notifications", 4});
        CreateNotification();
    }
    // Reached without a localization too, so the cancellation is still committed.
    _service->Commit();
}

void Notification::SetMoment(const std::string& name, Moment when) {
    // Forgetting a moment does not rebuild: reminders already sent keep their time until the next
    // rebuild.
    if (!when) {
        _moments.erase(name);
        return;
    }
    _moments[name] = std::move(when);
    RebuildSchedule();
}

void Notification::CreateNotification() {
    std::vector<int> ids;
    for (const NotificationData& data : _notificationCollection) ids.push_back(CreateNotification(data));
}

LocalizationSpace::Localization* Notification::TakeLocalization() {
    _localization = LocalizationSpace::Localization::Instance();
    // Once the game is quitting the shared look-up answers nothing; the live table still serves.
    if (_localization == nullptr) {
        const auto live = App().FindObjectsOfType<LocalizationSpace::Localization>();
        _localization = live.empty() ? nullptr : live.front();
    }
    return _localization;
}

int Notification::CreateNotification(const NotificationData& data) {
    // TakeLocalization also refreshes `_localization`, which the send below reads. The result is 0
    // when nothing is sent.
    if (_service == nullptr || TakeLocalization() == nullptr) return 0;
    const Game::DateTime now = Services().clock != nullptr ? Services().clock->Now() : std::chrono::system_clock::now();
    // The delay from now is the default. The named moment replaces it only if it is registered,
    // gives a time and that time is still ahead: with a delay of 24 hours, a moment 3 hours away
    // fires in 3 hours, while one already past leaves the 24.
    Game::DateTime fireTime = now + data.TimeNotification.ToTimeSpan();
    if (!data.At.empty())
        if (const auto moment = _moments.find(data.At); moment != _moments.end())
            if (const std::optional<Game::DateTime> when = moment->second(); when && *when > now) fireTime = *when;
    return _service->SendNotification({_localization->GetValue(data.KeyLocTitle),
                                       _localization->GetValue(data.KeyLocText), fireTime, std::string(_channelId)});
}

void Notification::OnNotificationReceived(int id) {
    if (_service == nullptr) return;
    _service->CancelNotification(id);
    _service->Commit();
}

}  // namespace QuelLibrary::Notification
