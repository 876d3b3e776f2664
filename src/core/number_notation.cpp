#include "core/number_notation.h"

#include <array>
#include <string_view>

#include "core/number_format.h"
#include "core/scientific_notation.h"
#include "core/number_culture.h"

namespace Game {

namespace {

// Below this order every notation writes the value in full, as the game's own display does.
constexpr int kScientificVisible = 5;
constexpr int kShortScaleVisible = 3;
// The short-scale names of 10^3 to 10^12; from 10^15 on two letters count on, "aa", "ab", ...
// "zz" (10^2040), as idle players know them, then the scientific form.
constexpr std::array<const char*, 4> kShortScaleNames{"K", "M", "B", "T"};
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr long long kShortScaleGroups = 4 + 26 * 26;

std::string ShortScaleName(long long group) {
    if (group <= static_cast<long long>(kShortScaleNames.size()))
        return kShortScaleNames[static_cast<std::size_t>(group - 1)];
    const auto index = static_cast<std::size_t>(group - 1 - static_cast<long long>(kShortScaleNames.size()));
    return {kLetters[index / 26], kLetters[index % 26]};
}

// A new player reads the short scale; the stored choice replaces it at start-up.
NumberNotation& Current() {
    static NumberNotation notation = NumberNotation::ShortScale;
    return notation;
}

// The mantissa rounded to `decimals` places as its digits without the point, and the order,
// carried when the rounding reaches 10 (9.9996 with three places is 1.000 one order up).
struct RoundedMantissa {
    std::string digits;
    long long order;
};

RoundedMantissa RoundMantissa(const ScientificNotation& value, int decimals) {
    std::string text = FormatNumber(value.Mantissa(), decimals, ",", ".");
    long long order = value.Order();
    if (text.size() > static_cast<std::size_t>(decimals) + 2) {  // "10.000"
        text = FormatNumber(1.0, decimals, ",", ".");
        ++order;
    }
    text.erase(1, 1);  // the point
    return {text, order};
}

std::string Scientific(const ScientificNotation& value) {
    RoundedMantissa rounded = RoundMantissa(value, 3);
    const std::string& point = Game::CurrentNumberCulture().decimal;
    return rounded.digits.substr(0, 1) + point + rounded.digits.substr(1) + "e" + std::to_string(rounded.order);
}

std::string ShortScale(const ScientificNotation& value) {
    RoundedMantissa rounded = RoundMantissa(value, 2);
    const long long group = rounded.order / 3;
    const auto whole = static_cast<std::size_t>(rounded.order % 3) + 1;
    if (group > kShortScaleGroups) return Scientific(value);
    std::string text = rounded.digits.substr(0, whole);
    if (whole < rounded.digits.size())
        text += Game::CurrentNumberCulture().decimal + rounded.digits.substr(whole);
    return text + ShortScaleName(group);
}

}  // namespace

std::optional<NumberNotation> NumberNotationFromInt(int value) {
    switch (value) {
        case static_cast<int>(NumberNotation::Game):
            return NumberNotation::Game;
        case static_cast<int>(NumberNotation::Scientific):
            return NumberNotation::Scientific;
        case static_cast<int>(NumberNotation::ShortScale):
            return NumberNotation::ShortScale;
        default:
            return std::nullopt;
    }
}

NumberNotation CurrentNumberNotation() {
    return Current();
}

void SetNumberNotation(NumberNotation notation) {
    Current() = notation;
    // Raised after the notation is stored, so an observer that calls ToString gets the new form.
    NumberNotationChanged().Invoke(notation);
}

Event<NumberNotation>& NumberNotationChanged() {
    static Event<NumberNotation> changed;
    return changed;
}

std::string FormatInNotation(const ScientificNotation& value, NumberNotation notation) {
    // A zero can keep a high order and would otherwise read as 0.000e20. Game is named explicitly
    // because ToString calls back here for the other notations and would recurse without end.
    if (notation == NumberNotation::Game || value.IsZero()) return value.ToString(NumberNotation::Game);
    const int visible = notation == NumberNotation::Scientific ? kScientificVisible : kShortScaleVisible;
    if (value.Order() < visible) return value.ToString(NumberNotation::Game);
    return notation == NumberNotation::Scientific ? Scientific(value) : ShortScale(value);
}

}  // namespace Game
