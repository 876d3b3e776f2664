#pragma once

#include <cstdint>

namespace Game::Data {

struct SessionSavedData {
    // File time of the day of the last session; 0 when not set.
    std::int64_t LastDay = 0;

    bool operator==(const SessionSavedData&) const = default;
};

}  // namespace Game::Data
