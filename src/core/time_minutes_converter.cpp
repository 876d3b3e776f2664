/*
 * Formats seconds as unpadded minutes and padded seconds: 3725 gives "62m 05s".
 */
#include "core/time_minutes_converter.h"

namespace Game {

std::string TimeMinutesConverter::GetStringTime(int seconds) const {
    return std::to_string(seconds / 60) + "m " + ToD2(seconds % 60) + "s";
}

}  // namespace Game
