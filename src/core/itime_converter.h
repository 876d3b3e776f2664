#pragma once

#include <string>

namespace Game {

// Turns a number of seconds into a short display text.
class ITimeConverter {
public:
    virtual ~ITimeConverter() = default;
    virtual std::string GetStringTime(int seconds) const = 0;
};

// A whole number with at least two digits; a negative number keeps its sign in front
// ("-05"). Shared by the time converters.
std::string ToD2(long long value);

}  // namespace Game
