#include "core/number_format.h"

#include <fmt/format.h>

#include <cmath>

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

std::string GroupThousands(const std::string& digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    const std::size_t head = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i + 3 - head) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

}  // namespace

std::string FormatNumber(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    const double magnitude = std::fabs(value);

    std::string whole;
    std::string fraction;
    if (decimals == 0) {
        // std::round rounds half away from zero on the exact binary value.
        whole = fmt::format("{:.0f}", std::round(magnitude));
    } else {
        // Forty digits past the ones kept are exact enough to decide the rounding of any
        // double that does not already round to zero: a double can only lie that close to
        // a half-way point by being on it.
        const std::string exact = fmt::format("{:.{}f}", magnitude, decimals + 40);
        const std::size_t point = exact.find('.');
        std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
        if (exact[point + 1 + decimals] >= '5') IncrementDigits(digits);
        whole = digits.substr(0, digits.size() - decimals);
        fraction = digits.substr(digits.size() - decimals);
    }

    const bool isZero = whole.find_first_not_of('0') == std::string::npos &&
                        fraction.find_first_not_of('0') == std::string::npos;
    std::string text = (std::signbit(value) && !isZero) ? "-" : "";
    text += GroupThousands(whole);
    if (decimals > 0) {
        text += '.';
        text += fraction;
    }
    return text;
}

}  // namespace Game
