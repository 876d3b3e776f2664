/*
 * Declares a component that joins a watch-ad button's activator to analytics, holding a pointer it
 * does not own, the event text and the subscription.
 */
#pragma once

#include <string>

#include "analytics/analytics_events.h"
#include "base/event.h"
#include "engine/component.h"

namespace QuelLibrary::Ads {

class AdsRewardActivator;

// Reports each ad watched through its watch-ad button, while shown.
class AdsMonoAnalytics final : public engine::Component {
public:
    explicit AdsMonoAnalytics(AdsRewardActivator* adsActivator,
                              std::string eventText = Game::Analytics::Events::Ads)
        : _adsActivator(adsActivator), _eventText(std::move(eventText)) {}

    void OnShow() override;
    void OnHide() override;

private:
    AdsRewardActivator* _adsActivator;
    // When this is empty the subscription is still made, but nothing is tracked.
    std::string _eventText;
    Game::Subscription _watched;
};

}  // namespace QuelLibrary::Ads
