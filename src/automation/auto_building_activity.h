#pragma once

#include "base/event.h"

namespace Game {

// The single switch that turns automatic building on and off.
class AutoBuildingActivity {
public:
    explicit AutoBuildingActivity(bool isActive) : _isActive(isActive) {}
    AutoBuildingActivity(const AutoBuildingActivity&) = delete;
    AutoBuildingActivity& operator=(const AutoBuildingActivity&) = delete;

    // Raised on every assignment, also when the flag does not change.
    Event<bool> ActivityChanged;

    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) {
        _isActive = isActive;
        ActivityChanged.Invoke(_isActive);
    }

private:
    bool _isActive;
};

}  // namespace Game
