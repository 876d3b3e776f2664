#pragma once

namespace Game {

// Turns a number of minutes of income (possibly fractional) into an amount, from the state of
// the economy at the moment it is asked.
template <typename T>
class IProfitCalculator {
public:
    virtual ~IProfitCalculator() = default;
    virtual T Calculate(double multiplier) const = 0;
};

// A production cycle lasts five seconds on average.
inline constexpr double CyclesPerMinute = 12;

}  // namespace Game
