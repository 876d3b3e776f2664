#pragma once

#include "core/number_notation.h"

namespace Game::Testing {

// The notation is chosen once for the whole process; a test that changes it puts the
// default (the short scale) back when it ends, so the tests after it read the default display.
class NumberNotationGuard {
public:
    NumberNotationGuard() = default;
    NumberNotationGuard(const NumberNotationGuard&) = delete;
    NumberNotationGuard& operator=(const NumberNotationGuard&) = delete;
    ~NumberNotationGuard() { SetNumberNotation(NumberNotation::ShortScale); }
};

}  // namespace Game::Testing
