/*
 * Stores a higher tutorial step, then tells subscribers about it.
 */
#include "core/state_tutorial.h"

namespace Game {

void StateTutorial::Upgrade(int number) {
    if (_number >= number) return;
    _number = number;
    Upgraded.Invoke(*this);
}

}  // namespace Game
