#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "notifications/notification.h"

namespace QuelLibrary::Notification {

// Tells the run's reminders when a moment of the game comes (the daily bonus's next claim), for
// as long as this component lives: the reminders outlive the scene that knows the moment. It
// finds the reminders without creating them, so a run without any is left as it is.
class ReminderMoment final : public ::engine::Component {
public:
    ReminderMoment(std::string name, Notification::Moment when) : _name(std::move(name)), _when(std::move(when)) {}

    // The moment has moved (the bonus was claimed): the reminders are rebuilt around it.
    void Moved() { Awake(); }
    // Keeps a subscription that calls Moved for as long as this component lives.
    void Keep(Game::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Notification* Reminders() const;

    std::string _name;
    Notification::Moment _when;
    std::vector<Game::Subscription> _subscriptions;
};

}  // namespace QuelLibrary::Notification
