/*
 * Tracks the configured analytics event for each reward earned between OnShow and OnHide.
 */
#include "ads/ads_mono_analytics.h"

#include "ads/ads_reward_activator.h"
#include "analytics/analytics_service.h"

namespace QuelLibrary::Ads {

void AdsMonoAnalytics::OnShow() {
    if (_adsActivator == nullptr) return;
    _watched = _adsActivator->Watched.Subscribe([this] {
        // The text is tested at each reward; an empty one sends nothing.
        if (!_eventText.empty()) Game::Analytics::AnalyticsService::Track(_eventText);
    });
}

void AdsMonoAnalytics::OnHide() {
    _watched.Reset();
}

}  // namespace QuelLibrary::Ads
