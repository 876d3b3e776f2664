#include "core/number_format.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/number_culture.h"

namespace Game {

namespace {

// Adds one unit in the last place of a string of decimal digits, carrying to the left.
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string GroupThousands(const std::string& digits, const std::string& group) {
    std::string grouped;
    grouped.reserve(digits.size() + group.size() * (digits.size() / 3));
    const std::size_t head = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i + 3 - head) % 3 == 0) grouped += group;
        grouped.push_back(digits[i]);
    }
    return grouped;
}

// value × 10^decimals rounded to a whole number, halves away from zero, decided on the exact
// product: fma gives the rounding error of the product, so t + error is exact. Only for
// results below 2^52, where a half is still representable next to t.
bool TryRoundScaled(double magnitude, int decimals, std::uint64_t& rounded) {
    static constexpr std::array<double, 7> scales{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    if (decimals >= static_cast<int>(scales.size())) return false;
    const double scale = scales[static_cast<std::size_t>(decimals)];
    const double t = magnitude * scale;
    if (!(t < 4503599627370496.0)) return false;
    const double error = std::fma(magnitude, scale, -t);
    const double whole = std::floor(t);
    const double fromHalf = (t - whole) - 0.5;
    const bool up = fromHalf > 0 || (fromHalf == 0 && error >= 0);
    rounded = static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
    return true;
}

// All the digits of the rounded value scaled by 10^decimals, at least decimals + 1 of them.
std::string RoundedDigits(double magnitude, int decimals) {
    std::uint64_t rounded = 0;
    std::string digits;
    if (TryRoundScaled(magnitude, decimals, rounded)) {
        std::array<char, 24> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded).ptr;
        digits.assign(buffer.data(), end);
    } else if (decimals == 0) {
        // std::round rounds half away from zero on the exact binary value.
        digits = fmt::format("{:.0f}", std::round(magnitude));
    } else {
        // Forty digits past the ones kept are exact enough to decide the rounding of any
        // double that does not already round to zero: a double can only lie that close to
        // a half-way point by being on it.
        const std::string exact = fmt::format("{:.{}f}", magnitude, decimals + 40);
        const std::size_t point = exact.find('.');
        digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
        if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') IncrementDigits(digits);
    }
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    return digits;
}

}  // namespace

std::string FormatNumber(double value, int decimals) {
    const auto& culture = Game::CurrentNumberCulture();
    return FormatNumber(value, decimals, culture.group, culture.decimal);
}

std::string FormatNumber(double value, int decimals, const std::string& group, const std::string& decimal) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    const std::string digits = RoundedDigits(std::fabs(value), decimals);
    const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(decimals);

    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = (std::signbit(value) && !isZero) ? "-" : "";
    text += GroupThousands(digits.substr(0, wholeLength), group);
    if (decimals > 0) {
        text += decimal;
        text.append(digits, wholeLength);
    }
    return text;
}

}  // namespace Game
