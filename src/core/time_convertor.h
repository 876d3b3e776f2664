#pragma once

#include <string>

#include "localization/localization_value.h"

namespace Game {

// Turns a number of seconds into a short display text.
class ITimeConvertor {
public:
    virtual ~ITimeConvertor() = default;
    virtual std::string GetStringTime(int seconds) const = 0;
};

// A whole number with at least two digits; a negative number keeps its sign in front
// ("-05"). Shared by the time converters.
std::string ToD2(long long value);

// The two largest units of a duration ("1d : 01h"), with unit names from the localization.
class TimeConvertor final : public ITimeConvertor {
public:
    TimeConvertor();
    std::string GetStringTime(int seconds) const override;

private:
    static constexpr int _secondsPerDay = 86400;
    static constexpr int _secondsPerHour = 3600;
    static constexpr int _secondsPerMinute = 60;

    QuelLibrary::LocalizationSpace::LocalizationValue shortDay;
    QuelLibrary::LocalizationSpace::LocalizationValue shortHour;
    QuelLibrary::LocalizationSpace::LocalizationValue shortMinute;
    QuelLibrary::LocalizationSpace::LocalizationValue shortSecond;
};

}  // namespace Game
