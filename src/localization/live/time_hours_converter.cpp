#include "localization/live/time_hours_converter.h"

namespace Game {

std::string TimeHoursConverter::GetStringTime(int seconds) const {
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int secs = seconds % 60;
    return ToD2(hours) + _hour.Value() + " : " + ToD2(minutes) + _minute.Value() + " : " + ToD2(secs) + _second.Value();
}

}  // namespace Game
