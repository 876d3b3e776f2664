#pragma once

#include <string>
#include <utility>

namespace Game::Analytics {

// The one numeric parameter every analytics event carries. An empty name means "named like
// the event".
struct AnalyticsData {
    explicit AnalyticsData(double value = 0, std::string name = {})
        : ParameterName(std::move(name)), ParameterValue(value) {}

    std::string ParameterName;
    double ParameterValue;
};

}  // namespace Game::Analytics
