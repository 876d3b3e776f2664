#pragma once

#include <string>

#include "analytics/analytics_parameter.h"
#include "analytics/analytics_sdk.h"

namespace Game::Analytics {

// The single way the game reports an analytics event. The windows that send events have no
// common owner to hand them a tracker, so the sink is installed once for the running game;
// without one, events are dropped.
class AnalyticsService {
public:
    // Logs `eventName` with one parameter: its name is the data's name, or the event name
    // when that is empty; its value is the data's value (0 by default).
    static void Track(const std::string& eventName, const AnalyticsData& analyticsData = AnalyticsData());

    // Installs the sink (nullptr removes it) and returns the one it replaces.
    static IAnalyticsSdk* SetSdk(IAnalyticsSdk* sdk);
    static IAnalyticsSdk* Sdk();
};

// Installs a sink for its own lifetime and puts the previous one back when it ends, so a game
// (or a test) never leaves its sink behind.
class ScopedAnalyticsSdk {
public:
    explicit ScopedAnalyticsSdk(IAnalyticsSdk& sdk) : _previous(AnalyticsService::SetSdk(&sdk)) {}
    ~ScopedAnalyticsSdk() { AnalyticsService::SetSdk(_previous); }
    ScopedAnalyticsSdk(const ScopedAnalyticsSdk&) = delete;
    ScopedAnalyticsSdk& operator=(const ScopedAnalyticsSdk&) = delete;

private:
    IAnalyticsSdk* _previous;
};

}  // namespace Game::Analytics
