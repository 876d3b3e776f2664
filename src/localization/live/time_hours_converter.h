#pragma once

#include "core/itime_converter.h"
#include "localization/live/localization_value.h"

namespace QuelLibrary::LocalizationSpace {

// Hours, minutes and seconds with the language's unit letters: "01h : 02m : 05s". Hours are
// not wrapped at a day.
class TimeHoursConverter final : public Game::ITimeConverter {
public:
    std::string GetStringTime(int seconds) const override;

private:
    LocalizationValue _hour{"short.hour"};
    LocalizationValue _minute{"short.minute"};
    LocalizationValue _second{"short.second"};
};

}  // namespace QuelLibrary::LocalizationSpace
