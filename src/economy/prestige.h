#pragma once

#include "boosters/booster.h"
#include "persistence/records/prestige_saved_data.h"

namespace Game {

// The prestige multiplier: a permanent, always active booster of every factory's sell price.
// It is never below 1.
class Prestige final : public Booster {
public:
    // A saved value below 1 (the new-game record holds 1) loads as 1; so does a value that is
    // not a finite number, which only a damaged save can hold and which would otherwise turn
    // every sell price into nonsense.
    explicit Prestige(const Data::PrestigeSavedData& savedData);

    Data::PrestigeSavedData GetData() const { return {Value()}; }
};

}  // namespace Game
