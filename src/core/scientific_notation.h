#pragma once

#include <cstdint>
#include <string>

namespace Game {

namespace Data {
struct ScientificNotationData;
}

// The game's big number: a double mantissa normalised to [1, 10) times a power of ten.
// A small value type passed by value; arithmetic and comparisons never allocate.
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
    friend bool operator>(ScientificNotation a, ScientificNotation b);
    friend bool operator<(ScientificNotation a, ScientificNotation b);
    friend bool operator>=(ScientificNotation a, ScientificNotation b);
    friend bool operator<=(ScientificNotation a, ScientificNotation b);

    static ScientificNotation Pow(ScientificNotation value, int power);
    static ScientificNotation Pow(double value, int power);
    // The share of b in a, clamped to 1.
    static float Procent(ScientificNotation a, ScientificNotation b);

    ScientificNotation ToInt() const;
    std::string ToString() const;
    // Throws std::invalid_argument with the game's fixed messages on a malformed text.
    static ScientificNotation FromString(const std::string& value);

private:
    double _mantissa = 0.0;
    std::int32_t _order = 0;
};

}  // namespace Game
