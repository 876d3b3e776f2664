/*
 * Parses command-line numbers strictly: the whole text must be consumed, and a refusal comes back
 * as text while an empty string means accepted.
 */
#include "app/number_option.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "base/portable_numbers.h"

namespace Game {

std::string ReadableNumber(double value) { return fmt::format("{}", value); }

std::string CheckNumberOption(const std::string& text, double minimum, double maximum) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = Portable::ParseDouble(begin, end, value);
    const std::string range = "a number from " + ReadableNumber(minimum) + " to " + ReadableNumber(maximum);
    // The finite test must come before the range test, because NaN compares false with both bounds
    // and would pass. Trailing text such as "5x" stops the parser early and is refused here.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return "must be " + range + ", not " + text;
    if (value < minimum || value > maximum) return "must be " + range + ", not " + ReadableNumber(value);
    return {};
}

std::string CheckCountOption(const std::string& text) {
    std::uint64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // An unsigned from_chars takes no minus sign and reports an error past 64 bits.
    if (text.empty() || error != std::errc() || stop != end)
        return "must be a whole number from 0 to 18446744073709551615, not " + text;
    return {};
}

}  // namespace Game
