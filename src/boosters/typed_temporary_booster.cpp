/*
 * Saves a booster as its type name and absolute end time, whatever its flag.
 */
#include "boosters/typed_temporary_booster.h"

#include <string>

namespace Game {

Data::BoosterSavedData TypedTemporaryBooster::GetData() const {
    return Data::BoosterSavedData{std::string(BoosterTypeName(_type)), Game::Platform::ToFileTime(EndTime())};
}

}  // namespace Game
