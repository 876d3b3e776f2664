#pragma once

#include <string>

#include "core/itime_converter.h"
#include "localization/live/localization_value.h"

namespace QuelLibrary::LocalizationSpace {

// The two largest units of a duration ("1d : 01h"), with unit names from the localization.
class TimeConverter final : public Game::ITimeConverter {
public:
    TimeConverter();
    std::string GetStringTime(int seconds) const override;

private:
    static constexpr int _secondsPerDay = 86400;
    static constexpr int _secondsPerHour = 3600;
    static constexpr int _secondsPerMinute = 60;

    LocalizationValue shortDay;
    LocalizationValue shortHour;
    LocalizationValue shortMinute;
    LocalizationValue shortSecond;
};

}  // namespace QuelLibrary::LocalizationSpace
