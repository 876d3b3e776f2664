/*
 * Passes events to one sink shared by the whole program. The sink is held as a bare pointer and
 * not owned, so it must be removed or replaced before it is destroyed.
 */
#include "analytics/analytics_service.h"

namespace Game::Analytics {

namespace {
// Main thread only, like every caller of Track.
IAnalyticsSdk* currentSdk = nullptr;
}  // namespace

void AnalyticsService::Track(const std::string& eventName, const AnalyticsData& analyticsData) {
    if (currentSdk == nullptr) return;
    const std::string& parameterName =
        analyticsData.ParameterName.empty() ? eventName : analyticsData.ParameterName;
    currentSdk->LogEvent(eventName, parameterName, analyticsData.ParameterValue);
}

IAnalyticsSdk* AnalyticsService::SetSdk(IAnalyticsSdk* sdk) {
    IAnalyticsSdk* previous = currentSdk;
    currentSdk = sdk;
    return previous;
}

IAnalyticsSdk* AnalyticsService::Sdk() {
    return currentSdk;
}

}  // namespace Game::Analytics
