#pragma once

#include "boosters/booster_type.h"
#include "boosters/temporary_booster.h"
#include "persistence/records/booster_saved_data.h"

namespace Game {

// A temporary booster that knows which income it multiplies, so it can be saved by type.
class TypedTemporaryBooster final : public TemporaryBooster {
public:
    TypedTemporaryBooster(const Game::Platform::IClock& clock, BoosterType type, int multiplier, TimeSpan time)
        : TemporaryBooster(clock, multiplier, time), _type(type) {}

    BoosterType Type() const { return _type; }

    // {type name, end time as a file time}.
    Data::BoosterSavedData GetData() const;

private:
    BoosterType _type;
};

}  // namespace Game
