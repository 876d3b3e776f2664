#pragma once

#include "base/event.h"
#include "core/data/tutorial_saved_data.h"

namespace Game {

// Whether the scripted tutorial still has to run, and the highest step completed.
class StateTutorial {
public:
    explicit StateTutorial(const Data::TutorialSavedData& savedData)
        : _isNeed(savedData.IsNeed), _number(savedData.Number) {}
    StateTutorial(const StateTutorial&) = delete;
    StateTutorial& operator=(const StateTutorial&) = delete;

    // Raised when a new highest step is reached.
    Event<StateTutorial&> Upgraded;

    bool IsNeed() const { return _isNeed; }
    int Number() const { return _number; }

    // Steps never go back: a step at or below the current one changes nothing.
    void Upgrade(int number);
    void OnPassed() { _isNeed = false; }

    Data::TutorialSavedData GetData() const { return {_isNeed, _number}; }

private:
    bool _isNeed;
    int _number;
};

}  // namespace Game
