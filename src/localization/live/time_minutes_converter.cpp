/*
 * Splits seconds into whole minutes and a remainder: 3725 gives 62 and 5.
 */
#include "localization/live/time_minutes_converter.h"

namespace Game {

std::string TimeMinutesConverter::GetStringTime(int seconds) const {
    return std::to_string(seconds / 60) + _minute.Value() + " " + ToD2(seconds % 60) + _second.Value();
}

}  // namespace Game
