#pragma once

#include "core/itime_convertor.h"

namespace Game {

// Hours, minutes and seconds with fixed unit letters: "01h : 02m : 05s". Hours are not
// wrapped at a day.
class TimeHoursConverter final : public ITimeConvertor {
public:
    std::string GetStringTime(int seconds) const override;
};

}  // namespace Game
