#pragma once

#include "base/event.h"

// A readable value that tells its observers every time it is assigned, also when the new
// value equals the old one.
template <typename T>
class IValue {
public:
    virtual ~IValue() = default;

    // Observers receive the new value.
    Game::Event<T> ValueChanged;

    virtual T Value() const = 0;
};
