/*
 * Turns a count of minutes into a text of at most two units and leaves out a second unit that is
 * zero. The unit names are cached in members, filled at construction and again on each language
 * change, so formatting does no look-up.
 */
#include "localization/live/minutes_converter.h"

#include <cstdlib>

#include "localization/live/localization.h"

namespace QuelLibrary::LocalizationSpace {


MinutesConverter::MinutesConverter() {
    Localization* localization = Localization::Instance();
    if (localization == nullptr) return;
    ReadUnits(*localization);
    _languageChanged = localization->OnChangeLanguage.Subscribe([this](ILocalization& changed) { ReadUnits(changed); });
}

void MinutesConverter::ReadUnits(const ILocalization& localization) {
    shortDay = localization.GetValue("short.day");
    shortHour = localization.GetValue("short.hour");
    shortMinute = localization.GetValue("short.minute");
}

std::string MinutesConverter::GetStringTime(int minutes) const {
    // The remainder keeps the sign of `minutes`, so both parts of a negative carry it: -1500 gives
    // -1 day and -1 hour. That is why the tests below use std::abs.
    const int r = minutes % _minutesPerDay;
    if (minutes >= _minutesPerDay || minutes <= -_minutesPerDay) {
        std::string text = std::to_string(minutes / _minutesPerDay) + shortDay;
        // Minutes are not shown next to days.
        if (std::abs(r) < _minutesPerHour) return text;
        return text + " " + std::to_string(r / _minutesPerHour) + shortHour;
    }
    if (std::abs(r) < _minutesPerHour) return std::to_string(r) + shortMinute;
    std::string text = std::to_string(r / _minutesPerHour) + shortHour;
    if (r % _minutesPerHour == 0) return text;
    return text + " " + std::to_string(r % _minutesPerHour) + shortMinute;
}

}  // namespace QuelLibrary::LocalizationSpace
