#pragma once

#include <string>

namespace Game::Analytics {

// The analytics back end: one event with one named floating-point parameter per call.
// Fire-and-forget: a sink that cannot deliver an event drops it, it never fails the game.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName, double value) = 0;
};

}  // namespace Game::Analytics
