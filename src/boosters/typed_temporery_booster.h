#pragma once

#include "boosters/booster_type.h"
#include "boosters/temporery_booster.h"
#include "persistence/records/booster_saved_data.h"

namespace Game {

// A temporary booster that knows which income it multiplies, so it can be saved by type.
class TypedTemporeryBooster final : public TemporeryBooster {
public:
    TypedTemporeryBooster(const Platform::IClock& clock, BoosterType type, int multiplier, TimeSpan time)
        : TemporeryBooster(clock, multiplier, time), _type(type) {}

    BoosterType Type() const { return _type; }

    // {type name, end time as a file time}.
    Data::BoosterSavedData GetData() const;

private:
    BoosterType _type;
};

}  // namespace Game
