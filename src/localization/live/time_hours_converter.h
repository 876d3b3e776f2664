#pragma once

#include "core/itime_converter.h"
#include "localization/live/localization_value.h"

namespace Game {

// Hours, minutes and seconds with the language's unit letters: "01h : 02m : 05s". Hours are
// not wrapped at a day.
class TimeHoursConverter final : public ITimeConverter {
public:
    std::string GetStringTime(int seconds) const override;

private:
    QuelLibrary::LocalizationSpace::LocalizationValue _hour{"short.hour"};
    QuelLibrary::LocalizationSpace::LocalizationValue _minute{"short.minute"};
    QuelLibrary::LocalizationSpace::LocalizationValue _second{"short.second"};
};

}  // namespace Game
