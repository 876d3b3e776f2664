#pragma once

#include <cstdint>

namespace Game::Data {

struct TutorialSavedData {
    // The tutorial still has to run.
    bool IsNeed = false;
    // The tutorial step.
    std::int32_t Number = 0;

    bool operator==(const TutorialSavedData&) const = default;
};

}  // namespace Game::Data
