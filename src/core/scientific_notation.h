#pragma once

#include <cmath>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace Game {

enum class NumberNotation;

namespace Data {
struct ScientificNotationData;
}

namespace detail {

struct NormalisedMantissa {
    double mantissa;
    int order;
};

// The normalisation every operation uses. It gives, bit for bit, the result of
// NormaliseMantissaPlain, but finds the power of ten from the exponent bits and two small
// tables instead of calling log10 and pow on every sum and product.
NormalisedMantissa NormaliseMantissa(double value);

// The normalisation written out the long way: e = log10(|m|) truncated toward zero, then
// pow(0.1, e) * |m|, then one step down when that is below 1. The fast path is checked
// against it; a negative value is normalised as its magnitude and keeps its sign, and a
// subnormal one is first brought into the normal range, where 0.1^e cannot overflow.
NormalisedMantissa NormaliseMantissaPlain(double value);

// Mantissas are compared after rounding to 9 decimals, ties to even. For the mantissas of
// normalised values it is enough to compare the rounded values scaled by 1e9, and that
// scaled rounding is done with the 1.5 * 2^52 trick rather than a call to nearbyint (x86-64
// without SSE4.1 has no rounding instruction): a double of magnitude below 2^51 lands, after
// the addition, where the spacing of doubles is exactly 1, so the sum rounds it to the
// nearest integer, ties to even, whatever its sign. Larger magnitudes take the exact path.
inline constexpr double kComparisonFastLimit = 1e6;
// Rounding to 9 decimals moves a mantissa below that limit by at most half a billionth, plus
// a sixteenth of one for the scaled product, so two mantissas more than kRoundingGap apart
// keep their order after rounding and the plain compare gives the rounded answer. One of them
// below the limit is enough: the other is then below twice the limit, where the same holds,
// or a million away.
inline constexpr double kRoundingGap = 2e-9;
inline double ScaledRound9(double mantissa) {
    constexpr double shift = 6755399441055744.0;  // 1.5 * 2^52
    return (mantissa * 1e9 + shift) - shift;
}
double Round9(double mantissa);

template <typename Compare>
inline bool CompareRounded(double a, double b, Compare compare) {
    if (std::fabs(a) < kComparisonFastLimit && std::fabs(b) < kComparisonFastLimit)
        return compare(ScaledRound9(a), ScaledRound9(b));
    return compare(Round9(a), Round9(b));
}

}  // namespace detail

// The game's big number: a double mantissa normalised to [1, 10) times a power of ten.
// A small value type passed by value; arithmetic and comparisons never allocate.
//
// A zero is recognised by its mantissa alone, whatever order it carries (a product with a
// zero factor or a subtraction down to nothing keeps an order). Addition and comparisons
// therefore treat a zero left operand as zero, so an emptied wallet at a high order neither
// swallows the next income nor compares as larger than a price, and ToString shows it as 0.
class ScientificNotation {
public:
    constexpr ScientificNotation() = default;
    ScientificNotation(double mantissa, int order);
    ScientificNotation(double value);  // NOLINT: implicit on purpose, amounts mix with doubles

    double Mantissa() const { return _mantissa; }
    int Order() const { return _order; }
    bool IsZero() const { return _mantissa == 0.0; }

    friend ScientificNotation operator+(ScientificNotation a, ScientificNotation b);
    friend ScientificNotation operator-(ScientificNotation a, ScientificNotation b);
    friend ScientificNotation operator*(ScientificNotation a, ScientificNotation b);
    friend ScientificNotation operator*(ScientificNotation a, double d);
    friend ScientificNotation operator/(ScientificNotation a, ScientificNotation b);
    friend bool operator>(ScientificNotation a, ScientificNotation b) {
        return Compare(
            a, b, [](double x, double y) { return x > y; }, true);
    }
    friend bool operator<(ScientificNotation a, ScientificNotation b) {
        return Compare(
            a, b, [](double x, double y) { return x < y; }, false);
    }
    friend bool operator>=(ScientificNotation a, ScientificNotation b) {
        return Compare(
            a, b, [](double x, double y) { return x >= y; }, true);
    }
    friend bool operator<=(ScientificNotation a, ScientificNotation b) {
        return Compare(
            a, b, [](double x, double y) { return x <= y; }, false);
    }

    static ScientificNotation Pow(ScientificNotation value, int power);
    static ScientificNotation Pow(double value, int power);
    // The share of b in a, clamped to 1.
    static float Procent(ScientificNotation a, ScientificNotation b);

    ScientificNotation ToInt() const;
    // The value as a double, for weighing amounts against each other. Past the double range it
    // is the largest double (with the value's sign), and below the smallest one it is 0, so
    // the result is always a number.
    double ToDouble() const;
    // The display text in the player's notation (the game's own one unless they chose another).
    std::string ToString() const;
    std::string ToString(NumberNotation notation) const;
    // Throws std::invalid_argument with the game's fixed messages on a malformed text.
    static ScientificNotation FromString(const std::string& value);

    friend std::ostream& operator<<(std::ostream& out, ScientificNotation value);

private:
    // A value taken as it is, without normalisation.
    static ScientificNotation Raw(double mantissa, std::int32_t order) {
        ScientificNotation result;
        result._mantissa = mantissa;
        result._order = order;
        return result;
    }

    // Orders of different magnitude decide first (a larger order wins for > and >=, a
    // smaller one for < and <=); equal orders compare the rounded mantissas. A zero on
    // either side is compared by its mantissa with the other side's sign.
    //
    // Comparisons run many times a frame (every shown buy button, every affordability
    // check), so the usual case is kept to a few instructions:
    // - Different orders: the product of the mantissas is neither zero nor NaN exactly when
    //   both are non-zero (a zero gives 0, or NaN beside an infinity; a product too small for
    //   a double goes the long way too), and one unordered compare tells both apart.
    // - Equal orders: rounding to 9 decimals can only change the answer for mantissas about a
    //   billionth apart or closer, so the difference is tested before any rounding: two
    //   mantissas further apart than detail::kRoundingGap (one of them below
    //   detail::kComparisonFastLimit) answer by the plain compare. A zero beside a mantissa
    //   further than the gap from it gets the plain compare with 0, as in the steps; a NaN
    //   fails the gap test, and an infinity compares as its rounding (itself) does.
    // Everything else (zeros beside other orders, NaNs, infinities, near-equal mantissas) gets
    // the same answer from the steps written out, which stay out of line.
    template <typename Op>
    [[gnu::always_inline]] static bool Compare(ScientificNotation a, ScientificNotation b, Op op,
                                               bool largerOrderWins) {
        if (a._order != b._order) {
            if (std::islessgreater(a._mantissa * b._mantissa, 0.0)) [[likely]]
                return largerOrderWins ? a._order > b._order : a._order < b._order;
        } else if (std::fabs(a._mantissa - b._mantissa) > detail::kRoundingGap &&
                   std::fabs(a._mantissa) < detail::kComparisonFastLimit) [[likely]] {
            return op(a._mantissa, b._mantissa);
        }
        return CompareSlowly(a, b, op, largerOrderWins);
    }

    template <typename Op>
    [[gnu::noinline]] static bool CompareSlowly(ScientificNotation a, ScientificNotation b, Op op,
                                                bool largerOrderWins) {
        if (b._mantissa == 0.0) return op(a._mantissa, 0.0);
        if (a._mantissa == 0.0) return op(0.0, b._mantissa);
        if (a._order != b._order) return largerOrderWins ? a._order > b._order : a._order < b._order;
        return detail::CompareRounded(a._mantissa, b._mantissa, op);
    }

    double _mantissa = 0.0;
    std::int32_t _order = 0;
};

}  // namespace Game
