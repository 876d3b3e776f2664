#pragma once

#include <string>

#include "base/event.h"
#include "localization/ilocalization.h"

namespace QuelLibrary::LocalizationSpace {

// A number of minutes as days and hours, or hours and minutes ("1d 1h", "1h 30m", "45m"),
// with unit names from the localization. It does not take seconds, so it is not an
// Game::ITimeConverter.
class MinutesConverter {
public:
    // Reads the unit texts at once and follows language changes, when the shared localization
    // exists; otherwise the unit texts stay empty.
    MinutesConverter();
    MinutesConverter(const MinutesConverter&) = delete;
    MinutesConverter& operator=(const MinutesConverter&) = delete;

    std::string GetStringTime(int minutes) const;

private:
    static constexpr int _minutesPerDay = 1440;
    static constexpr int _minutesPerHour = 60;

    void ReadUnits(const ILocalization& localization);

    std::string shortDay;
    std::string shortHour;
    std::string shortMinute;
    Game::Subscription _languageChanged;
};

}  // namespace QuelLibrary::LocalizationSpace
