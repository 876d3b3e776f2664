#pragma once

namespace Game::Data {

struct PrestigeSavedData {
    // The permanent prestige multiplier.
    double Value = 0;

    bool operator==(const PrestigeSavedData&) const = default;
};

}  // namespace Game::Data
