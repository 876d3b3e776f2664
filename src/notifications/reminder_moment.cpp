/*
 * Gives the first live Notification, if there is one, a named moment on awaking; on destruction
 * drops the subscriptions first, so none can register it again, then withdraws it with nullptr.
 */
#include "notifications/reminder_moment.h"

#include "engine/application.h"

namespace QuelLibrary::Notification {

Notification* ReminderMoment::Reminders() const {
    const auto live = App().FindObjectsOfType<Notification>();
    return live.empty() ? nullptr : live.front();
}

void ReminderMoment::Awake() {
    if (Notification* reminders = Reminders()) reminders->SetMoment(_name, _when);
}

void ReminderMoment::OnDestroy() {
    _subscriptions.clear();
    if (Notification* reminders = Reminders()) reminders->SetMoment(_name, nullptr);
}

}  // namespace QuelLibrary::Notification
