/*
 * Splits seconds into three parts that are all shown, even when zero: 90061 gives 25 hours, 1
 * minute and 1 second.
 */
#include "localization/live/time_hours_converter.h"

namespace QuelLibrary::LocalizationSpace {

std::string TimeHoursConverter::GetStringTime(int seconds) const {
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int secs = seconds % 60;
    return Game::ToD2(hours) + _hour.Value() + " : " + Game::ToD2(minutes) + _minute.Value() + " : " + Game::ToD2(secs) + _second.Value();
}

}  // namespace QuelLibrary::LocalizationSpace
