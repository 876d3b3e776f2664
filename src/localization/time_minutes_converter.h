#pragma once

#include "core/itime_converter.h"
#include "localization/localization_value.h"

namespace Game {

// Total minutes and seconds with the language's unit letters: "2m 05s". Minutes are not
// wrapped at an hour.
class TimeMinutesConverter final : public ITimeConverter {
public:
    std::string GetStringTime(int seconds) const override;

private:
    QuelLibrary::LocalizationSpace::LocalizationValue _minute{"short.minute"};
    QuelLibrary::LocalizationSpace::LocalizationValue _second{"short.second"};
};

}  // namespace Game
