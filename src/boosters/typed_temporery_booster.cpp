/*
 * Saves the absolute end time, so a booster keeps running down between save and load.
 */
#include "boosters/typed_temporery_booster.h"

#include <string>

namespace Game {

Data::BoosterSavedData TypedTemporeryBooster::GetData() const {
    return Data::BoosterSavedData{std::string(BoosterTypeName(_type)), Platform::ToFileTime(EndTime())};
}

}  // namespace Game
