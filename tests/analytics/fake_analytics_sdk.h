/*
 * Records tracked events in order, so tests can compare whole event lists or just the names.
 */
#pragma once

#include <string>
#include <vector>

#include "analytics/analytics_sdk.h"
#include "analytics/analytics_service.h"

namespace Game::Testing {

// Remembers every event it is given, and is the game's sink while it lives.
class FakeAnalyticsSdk final : public Analytics::IAnalyticsSdk {
public:
    struct LoggedEvent {
        std::string eventName;
        std::string parameterName;
        double value;
        // Compares all three fields, the value exactly and without tolerance.
        bool operator==(const LoggedEvent&) const = default;
    };

    void LogEvent(const std::string& eventName, const std::string& parameterName, double value) override {
        Events.push_back({eventName, parameterName, value});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : Events) names.push_back(e.eventName);
        return names;
    }

    std::vector<LoggedEvent> Events;

private:
    // Declared after Events, so it is destroyed first and the sink is withdrawn while the list
    // still exists.
    Analytics::ScopedAnalyticsSdk _installed{*this};
};

}  // namespace Game::Testing
