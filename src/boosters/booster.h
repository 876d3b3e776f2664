#pragma once

#include "base/event.h"
#include "core/value.h"

namespace Game {

// A multiplier on some income that counts only while it is active. Its value is the
// ValueChanged/Value pair it inherits.
class IBooster : public IValue<double> {
public:
    // Observers receive the new flag.
    Event<bool> ActiveChanged;

    virtual bool IsActive() const = 0;
    virtual void SetValue(double value) = 0;
    virtual void SetActive(bool isActive) = 0;
};

// A permanent booster: it keeps the value and flag it was given. Every assignment notifies,
// also when nothing changes.
class Booster : public IBooster {
public:
    explicit Booster(double value = 1.0, bool isActive = false);
    Booster(const Booster&) = delete;
    Booster& operator=(const Booster&) = delete;

    bool IsActive() const override { return _isActive; }
    void SetValue(double value) override;
    void SetActive(bool isActive) override;
    double Value() const override { return _value; }

private:
    bool _isActive = false;
    double _value = 1.0;
};

}  // namespace Game
