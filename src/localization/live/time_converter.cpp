/*
 * Compares the size of the duration with a day, then with an hour, to choose the leading unit, and
 * pads the unit after it through ToD2. The unit names are LocalizationValue members that follow
 * language changes themselves, so each call uses the current ones.
 */
#include "localization/live/time_converter.h"

namespace QuelLibrary::LocalizationSpace {

TimeConverter::TimeConverter()
    : shortDay("short.day"), shortHour("short.hour"), shortMinute("short.minute"), shortSecond("short.second") {}

std::string TimeConverter::GetStringTime(int seconds) const {
    // C++ division and remainder truncate toward zero, as the displays expect for negatives.
    if (seconds >= _secondsPerDay || seconds <= -_secondsPerDay) {
        // The rest is cut off, not rounded: 93599 gives 1 day and 1 hour, though only a second is
        // missing to 2 hours.
        const int days = seconds / _secondsPerDay;
        const int hours = seconds % _secondsPerDay / _secondsPerHour;
        return std::to_string(days) + shortDay.Value() + " : " + Game::ToD2(hours) + shortHour.Value();
    }
    const int s = seconds % _secondsPerDay;
    if (s >= _secondsPerHour || s <= -_secondsPerHour) {
        const int hours = s / _secondsPerHour;
        const int minutes = s % _secondsPerHour / _secondsPerMinute;
        return std::to_string(hours) + shortHour.Value() + " : " + Game::ToD2(minutes) + shortMinute.Value();
    }
    // Minutes lead even when they are zero: 45 gives 0 minutes and 45 seconds.
    const int minutes = s % _secondsPerHour / _secondsPerMinute;
    const int secs = s % _secondsPerMinute;
    return std::to_string(minutes) + shortMinute.Value() + " : " + Game::ToD2(secs) + shortSecond.Value();
}

}  // namespace QuelLibrary::LocalizationSpace
