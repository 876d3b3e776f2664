#pragma once

#include <vector>

#include "core/list_holder.h"
#include "persistence/records/analytics_saved_data.h"

namespace Game {

// What the analytics have already reported, kept with the saved game so that a report that
// must happen once per game is not repeated after a restart.
class AnalyticsGameInfo {
public:
    explicit AnalyticsGameInfo(const Data::AnalyticsSavedData& savedData)
        : FirstUpgradedFactories(savedData.FirstUpgradedFactories.Values) {}

    // The ids of the factories already reported as upgraded for the first time. The trackers
    // add to this very list, and every save writes it as it stands.
    std::vector<int> FirstUpgradedFactories;

    ListHolder<int> GetData() const { return ListHolder<int>{FirstUpgradedFactories}; }
};

}  // namespace Game
