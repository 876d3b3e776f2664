#pragma once

#include "base/event.h"

namespace Game {

// Something bought level by level. T is the implementing type itself, so observers of
// Upgraded get the concrete object.
template <typename T>
class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    // Observers receive the upgraded object, after its level has changed.
    Event<T&> Upgraded;

    virtual int Level() const = 0;
};

}  // namespace Game
