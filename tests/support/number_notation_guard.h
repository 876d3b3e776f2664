#pragma once

#include "core/number_notation.h"

namespace Game::Testing {

// The notation is chosen once for the whole process; a test that changes it puts the
// game's own one back when it ends, so the tests after it read the default display.
class NumberNotationGuard {
public:
    NumberNotationGuard() = default;
    NumberNotationGuard(const NumberNotationGuard&) = delete;
    NumberNotationGuard& operator=(const NumberNotationGuard&) = delete;
    ~NumberNotationGuard() { SetNumberNotation(NumberNotation::Game); }
};

}  // namespace Game::Testing
