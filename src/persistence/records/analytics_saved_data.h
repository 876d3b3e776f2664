#pragma once

#include "core/list_holder.h"

namespace Game::Data {

struct AnalyticsSavedData {
    // Ids of the factories already reported as upgraded for the first time.
    ListHolder<int> FirstUpgradedFactories;
};

}  // namespace Game::Data
