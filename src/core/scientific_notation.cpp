#include "core/scientific_notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "base/portable_numbers.h"
#include "core/number_format.h"
#include "core/number_notation.h"

namespace Game {

namespace {

// Two values whose orders differ by more than this do not affect each other in sums and
// differences, and a quotient below this many orders is zero.
constexpr int _epsilon = 9;
// Values below 10^_visible are shown in full, without a prefix.
constexpr int _visible = 5;
constexpr std::array<const char*, 4> _standartPrefix{"K", "M", "B", "T"};
constexpr std::string_view _largePrefix = "abcdefghijklmnopqrstuvwxyz";

constexpr const char* kValueFormatMessage = "The value is not in the correct format";
constexpr const char* kPrefixFormatMessage = "The prefix is not in the correct format";

constexpr std::uint64_t kSignBit = 0x8000'0000'0000'0000ULL;
constexpr int kPowOffset = 400;

int PlainOrder(double magnitude) {
    return static_cast<int>(std::log10(magnitude));
}

// Tables behind the fast normalisation, filled from the very log10 and pow calls of the
// plain steps, so both paths agree on every input. Within one binary exponent the decimal
// order takes at most two values; `threshold` is the first double at which it steps up.
struct NormalisationTables {
    std::array<double, 2 * kPowOffset + 1> powTenth{};
    // 10^e, as pow gives it, for ToDouble.
    std::array<double, 2 * kPowOffset + 1> powTen{};
    std::array<std::int16_t, 2048> lowOrder{};
    std::array<double, 2048> threshold{};
    // 0.1^d for the distances 0 to 9 that a sum or difference aligns, and 0 past the horizon,
    // so aligning needs no test of the distance: a farther operand adds 0 × its mantissa.
    std::array<double, _epsilon + 2> align{};

    NormalisationTables() {
        for (int e = -kPowOffset; e <= kPowOffset; ++e) powTenth[e + kPowOffset] = std::pow(0.1, e);
        for (int d = 0; d <= _epsilon; ++d) align[static_cast<std::size_t>(d)] = powTenth[d + kPowOffset];
        align[_epsilon + 1] = 0.0;
        for (int e = -kPowOffset; e <= kPowOffset; ++e) powTen[e + kPowOffset] = std::pow(10.0, e);
        for (std::uint64_t exponent = 1; exponent < 2047; ++exponent) {
            std::uint64_t low = exponent << 52;
            std::uint64_t high = ((exponent + 1) << 52) - 1;
            const int lowValue = PlainOrder(Portable::BitCast<double>(low));
            const int highValue = PlainOrder(Portable::BitCast<double>(high));
            lowOrder[exponent] = static_cast<std::int16_t>(lowValue);
            if (lowValue == highValue) {
                threshold[exponent] = std::numeric_limits<double>::infinity();
                continue;
            }
            // The step lies next to a power of ten; start from a narrow bracket around it
            // when that bracket holds the step, which saves most of the log10 calls.
            const int powerOfTen = highValue >= 1 ? highValue : highValue - 1;
            const double guess = std::pow(10.0, powerOfTen);
            const std::uint64_t narrowLow = Portable::BitCast<std::uint64_t>(guess * (1 - 1e-12));
            const std::uint64_t narrowHigh = Portable::BitCast<std::uint64_t>(guess * (1 + 1e-12));
            if (narrowLow > low && narrowHigh < high &&
                PlainOrder(Portable::BitCast<double>(narrowLow)) == lowValue &&
                PlainOrder(Portable::BitCast<double>(narrowHigh)) == highValue) {
                low = narrowLow;
                high = narrowHigh;
            }
            while (high - low > 1) {
                const std::uint64_t middle = low + (high - low) / 2;
                if (PlainOrder(Portable::BitCast<double>(middle)) == lowValue)
                    low = middle;
                else
                    high = middle;
            }
            threshold[exponent] = Portable::BitCast<double>(high);
        }
    }
};

const NormalisationTables& Tables() {
    static const NormalisationTables tables;
    return tables;
}

// An order past the 32-bit range stops at its end instead of wrapping round: a wrapped sum of
// two huge orders would turn a vast amount into a vanishing one (or the other way round).
// Every order a game can reach is far inside the range, where this changes nothing. Written as
// a clamp, which compiles to conditional moves: no branch on the common path.
std::int32_t SaturateOrder(std::int64_t order) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(
        std::max<std::int64_t>(order, std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::max()));
}

// An order past the 32-bit range stops at its end, as SaturateOrder does, but the common path
// only tests whether the wide order fits; the clamp itself is out of line. A product's order
// is the sum of two orders, which can leave the range at any size, so it is tested whole.
[[gnu::noinline]] std::int32_t SaturateOrderSlowly(std::int64_t order) {
    return SaturateOrder(order);
}
[[gnu::always_inline]] inline std::int32_t OrderInRange(std::int64_t order) {
    if (static_cast<std::int32_t>(order) != order) [[unlikely]]
        return SaturateOrderSlowly(order);
    return static_cast<std::int32_t>(order);
}

// The aligning factor for two orders `distance` apart (distance ≥ 0).
double Align(std::int64_t distance) {
    return Tables().align[static_cast<std::size_t>(std::min<std::int64_t>(distance, _epsilon + 1))];
}

// The normalisation of the arithmetic, inlined into it: the table steps for a normal double,
// the long way for zero, subnormals, infinities and NaN.
[[gnu::always_inline]] inline detail::NormalisedMantissa Normalise(double value) {
    const std::uint64_t bits = Portable::BitCast<std::uint64_t>(value);
    const std::uint64_t exponent = (bits >> 52) & 0x7ff;
    if (exponent == 0 || exponent == 0x7ff) [[unlikely]]
        return detail::NormaliseMantissaPlain(value);
    const NormalisationTables& tables = Tables();
    const double magnitude = Portable::BitCast<double>(bits & ~kSignBit);
    int e = tables.lowOrder[exponent] + (magnitude >= tables.threshold[exponent] ? 1 : 0);
    double m = tables.powTenth[static_cast<std::size_t>(e + kPowOffset)] * magnitude;
    const bool below = m < 1.0;
    m = below ? m * 10.0 : m;
    e -= below ? 1 : 0;
    return {(bits & kSignBit) != 0 ? -m : m, e};
}

// The result of a step whose working mantissa was normalised: the normalised mantissa when
// normalising moved the order, else the working mantissa as it was.
struct Stepped {
    double mantissa;
    int shift;
};
[[gnu::always_inline]] inline Stepped Step(double working) {
    const detail::NormalisedMantissa n = Normalise(working);
    return {n.order != 0 ? n.mantissa : working, n.order};
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

[[noreturn]] void ThrowValueFormat() {
    throw std::invalid_argument(kValueFormatMessage);
}

// A whole number with optional surrounding white space and a leading sign.
int ParseInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsWhite(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t firstDigit = i;
    std::int64_t value = 0;
    while (i < text.size() && IsAsciiDigit(text[i])) {
        value = value * 10 + (text[i++] - '0');
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1)
            ThrowValueFormat();
    }
    if (i == firstDigit) ThrowValueFormat();
    while (i < text.size() && IsWhite(text[i])) ++i;
    if (i != text.size()) ThrowValueFormat();
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) ThrowValueFormat();
    return static_cast<int>(value);
}

// A decimal number in the game's culture: optional white space around it, a leading sign,
// digits with ',' allowed between them before the decimal point, a '.' fraction and an
// exponent. Only finite values are numbers; a value too small for a double reads as zero.
double ParseDouble(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsWhite(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    std::string whole;
    std::string fraction;
    bool sawDecimal = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsAsciiDigit(c)) {
            (sawDecimal ? fraction : whole).push_back(c);
        } else if (c == '.' && !sawDecimal) {
            sawDecimal = true;
        } else if (c != ',' || whole.empty() || sawDecimal) {
            break;
        }
    }
    if (whole.empty() && fraction.empty()) ThrowValueFormat();

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponentNegative = text[j++] == '-';
        if (j < text.size() && IsAsciiDigit(text[j])) {
            for (; j < text.size() && IsAsciiDigit(text[j]); ++j)
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[j] - '0');
            if (exponentNegative) exponent = -exponent;
            i = j;
        }
    }
    while (i < text.size() && IsWhite(text[i])) ++i;
    if (i != text.size()) ThrowValueFormat();

    const std::size_t firstWhole = whole.find_first_not_of('0');
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    if (firstWhole == std::string::npos && firstFraction == std::string::npos) return negative ? -0.0 : 0.0;

    const std::string digits = whole + "." + fraction + "e" + std::to_string(exponent);
    double value = 0.0;
    const auto result = Portable::ParseDouble(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // The power of ten of the leading digit tells an overflow from an underflow.
        const std::int64_t leading = firstWhole != std::string::npos
                                         ? static_cast<std::int64_t>(whole.size() - firstWhole) - 1
                                         : -static_cast<std::int64_t>(firstFraction) - 1;
        if (leading + exponent > 0) ThrowValueFormat();
        value = 0.0;
    } else if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
        ThrowValueFormat();
    }
    return negative ? -value : value;
}

int GetOrderByPrefix(std::string_view prefix) {
    if (prefix.size() <= 1) throw std::invalid_argument(kPrefixFormatMessage);
    if (prefix.find("E+") != std::string_view::npos) return ParseInt(prefix.substr(2));
    if (prefix[0] == 'e') return ParseInt(prefix.substr(1));
    throw std::invalid_argument(kPrefixFormatMessage);
}

bool TryGetPrefixByIndex(int index, std::string& prefix) {
    if (index < 0) return false;
    if (index < static_cast<int>(_standartPrefix.size())) {
        prefix = _standartPrefix[static_cast<std::size_t>(index)];
        return true;
    }
    const int d = index - 4;
    const int a = d / 26;
    if (a >= 26) return false;
    prefix.assign(1, _largePrefix[static_cast<std::size_t>(a)]);
    prefix += _largePrefix[static_cast<std::size_t>(d - 26 * a)];
    return true;
}

// The number of decimals of a mantissa as the culture writes it in the general format,
// counted after the first ','. The game's culture writes '.' for decimals, so the count is
// always 0 and ToInt only ever rounds values below one.
int GetDecimalDigitsCount(double value) {
    std::array<char, 32> buffer{};
    const auto written = fmt::format_to_n(buffer.data(), buffer.size(), "{:.15g}", value);
    const std::string_view text(buffer.data(), std::min(written.size, buffer.size()));
    const std::size_t comma = text.find(',');
    return comma == std::string_view::npos ? 0 : static_cast<int>(text.size() - comma - 1);
}

// Rounds to a number of decimals, ties to even, as the platform's decimal rounding does;
// past 15 decimals a double has nothing left to round.
double RoundToDecimals(double value, int decimals) {
    static constexpr std::array<double, 16> powersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimals < 0 || decimals > 15 || !(std::fabs(value) < 1e16)) return value;
    const double scale = powersOfTen[static_cast<std::size_t>(decimals)];
    return std::nearbyint(value * scale) / scale;
}

}  // namespace

namespace detail {

NormalisedMantissa NormaliseMantissaPlain(double value) {
    if (value == 0.0) return {0.0, 0};
    if (!std::isfinite(value)) return {value, 0};
    const double magnitude = std::fabs(value);
    if (magnitude < std::numeric_limits<double>::min()) {
        // A subnormal double (below about 2.2e-308, from a long text of zeros, a damaged
        // record or a product with a tiny factor) has an order whose 0.1^e is beyond the
        // double range, which would make the mantissa infinite. Lifted by 10^300 first, it
        // normalises like any other value and keeps its true order.
        const NormalisedMantissa lifted = NormaliseMantissaPlain(magnitude * 1e300);
        return {std::copysign(lifted.mantissa, value), lifted.order - 300};
    }
    int e = PlainOrder(magnitude);
    double m = std::pow(0.1, e) * magnitude;
    if (m < 1.0) {
        m *= 10.0;
        --e;
    }
    return {std::copysign(m, value), e};
}

// Zero, subnormals, infinities and NaN are rare enough for the long way.
NormalisedMantissa NormaliseMantissa(double value) { return Normalise(value); }

double Round9(double mantissa) {
    return RoundToDecimals(mantissa, 9);
}

}  // namespace detail

ScientificNotation::ScientificNotation(double mantissa, int order) {
    const detail::NormalisedMantissa n = detail::NormaliseMantissa(mantissa);
    _mantissa = n.mantissa;
    _order = SaturateOrder(static_cast<std::int64_t>(n.order) + order);
}

ScientificNotation::ScientificNotation(double value) {
    const detail::NormalisedMantissa n = detail::NormaliseMantissa(value);
    _mantissa = n.mantissa;
    _order = n.order;
}

// A sum aligns the smaller order with a table factor (0 past the horizon) and picks its
// operands with selects, so the only tests on its path are the zero checks, which a run of
// real amounts always answers the same way.
ScientificNotation operator+(ScientificNotation a, ScientificNotation b) {
    if (b._mantissa == 0.0) return a;
    if (a._mantissa == 0.0) return b;
    const std::int64_t distance = static_cast<std::int64_t>(a._order) - b._order;
    const bool aIsBig = distance >= 0;
    const double bigMantissa = aIsBig ? a._mantissa : b._mantissa;
    const double smallMantissa = aIsBig ? b._mantissa : a._mantissa;
    const std::int32_t order = aIsBig ? a._order : b._order;
    // Equal orders align by 1: the plain sum of the mantissas.
    const double working = bigMantissa + Align(aIsBig ? distance : -distance) * smallMantissa;
    const Stepped s = Step(working);
    return ScientificNotation::Raw(s.mantissa, SaturateOrder(static_cast<std::int64_t>(order) + s.shift));
}

ScientificNotation operator-(ScientificNotation a, ScientificNotation b) {
    if (b._mantissa == 0.0) return a;
    const std::int64_t distance = static_cast<std::int64_t>(a._order) - b._order;
    if (distance < 0) return ScientificNotation();
    if (distance > _epsilon) return a;
    const double working = a._mantissa - Align(distance) * b._mantissa;
    if (working < 0.0) return ScientificNotation();
    const Stepped s = Step(working);
    return ScientificNotation::Raw(s.mantissa, SaturateOrder(static_cast<std::int64_t>(a._order) + s.shift));
}

ScientificNotation operator*(ScientificNotation a, ScientificNotation b) {
    const Stepped s = Step(a._mantissa * b._mantissa);
    return ScientificNotation::Raw(s.mantissa,
                                   OrderInRange(static_cast<std::int64_t>(a._order) + b._order + s.shift));
}

ScientificNotation operator*(ScientificNotation a, double d) {
    if (d == 0.0 || a._mantissa == 0.0) return ScientificNotation();
    const Stepped s = Step(a._mantissa * d);
    return ScientificNotation::Raw(s.mantissa, SaturateOrder(static_cast<std::int64_t>(a._order) + s.shift));
}

ScientificNotation operator/(ScientificNotation a, ScientificNotation b) {
    if (a._mantissa == 0.0) return ScientificNotation();
    const Stepped s = Step(a._mantissa / b._mantissa);
    const std::int64_t order = static_cast<std::int64_t>(a._order) + s.shift - b._order;
    if (order < -_epsilon) return ScientificNotation();
    return ScientificNotation::Raw(s.mantissa, SaturateOrder(order));
}

ScientificNotation ScientificNotation::Pow(ScientificNotation value, int power) {
    if (power == 1) return value;
    if (power == 0) return Raw(1.0, 0);
    ScientificNotation result(value._mantissa, value._order);
    if (power < 0) return result;
    for (int i = 1; i < power; ++i) {
        const Stepped s = Step(result._mantissa * value._mantissa);
        result._order = SaturateOrder(static_cast<std::int64_t>(result._order) + value._order + s.shift);
        result._mantissa = s.mantissa;
    }
    return result;
}

ScientificNotation ScientificNotation::Pow(double value, int power) {
    return Pow(ScientificNotation(value), power);
}

float ScientificNotation::Procent(ScientificNotation a, ScientificNotation b) {
    if (a._mantissa == 0.0 || b._mantissa == 0.0) return 0.0f;
    if (b >= a) return 1.0f;
    const ScientificNotation q = b / a;
    const double orders = std::fabs(static_cast<double>(q._order));
    return static_cast<float>(std::pow(static_cast<double>(0.1f), orders)) * static_cast<float>(q._mantissa);
}

ScientificNotation ScientificNotation::ToInt() const {
    const int decimals = GetDecimalDigitsCount(_mantissa);
    if (_order < decimals) {
        const int places = static_cast<int>(std::min<std::int64_t>(-static_cast<std::int64_t>(_order), 16));
        return Raw(RoundToDecimals(_mantissa, places), _order);
    }
    return *this;
}

double ScientificNotation::ToDouble() const {
    if (_mantissa == 0.0) return 0.0;
    const double largest = std::copysign(std::numeric_limits<double>::max(), _mantissa);
    if (_order > kPowOffset) return largest;
    if (_order < -kPowOffset) return 0.0;
    const double value = _mantissa * Tables().powTen[static_cast<std::size_t>(_order + kPowOffset)];
    return std::isinf(value) ? largest : value;
}

std::string ScientificNotation::ToString() const {
    return ToString(CurrentNumberNotation());
}

std::string ScientificNotation::ToString(NumberNotation notation) const {
    if (notation != NumberNotation::Game) return FormatInNotation(*this, notation);
    // A zero keeps the order it was computed at (an amount spent down to nothing at 10^20),
    // but it is nothing all the same and is shown as such, not as "0ab".
    if (_mantissa == 0.0) return "0";
    if (_order < _visible) return FormatNumber(_mantissa * std::pow(10.0, _order), 0);
    const int q = _order / 3;
    const int r = _order % 3;
    const int index = r == 2 ? q - 1 : q - 2;
    std::string prefix;
    if (TryGetPrefixByIndex(index, prefix)) {
        const double shown = _mantissa * std::pow(10.0, r);
        return FormatNumber(shown, r == 2 ? 0 : 3) + prefix;
    }
    // Past "zz": the mantissa and the order in exponent form, which FromString reads back.
    return FormatNumber(_mantissa, 3) + "e" + std::to_string(_order);
}

ScientificNotation ScientificNotation::FromString(const std::string& value) {
    if (value.empty()) return ScientificNotation();
    // The number part ends where a letter follows a digit: "1.5E+3" is "1.5" and "E+3".
    std::size_t split = 0;
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (!IsAsciiDigit(value[i - 1]) || !IsAsciiLetter(value[i])) continue;
        if (split != 0) throw std::invalid_argument(kValueFormatMessage);
        split = i;
    }
    const std::string_view text(value);
    const double mantissa = ParseDouble(split == 0 ? text : text.substr(0, split));
    const int order = split == 0 ? 0 : GetOrderByPrefix(text.substr(split));
    return ScientificNotation(mantissa, order);
}

std::ostream& operator<<(std::ostream& out, ScientificNotation value) {
    return out << fmt::format("{}e{}", value._mantissa, value._order);
}

}  // namespace Game
