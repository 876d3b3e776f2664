#include "base/portable_numbers.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Game::Portable {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when [p, last) starts with `word`, in any case.
bool StartsWithWord(const char* p, const char* last, std::string_view word) {
    if (static_cast<std::size_t>(last - p) < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(p[i]) != word[i]) return false;
    return true;
}

char* Put(char* out, char* last, std::string_view text) {
    if (static_cast<std::size_t>(last - out) < text.size()) return last;
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

}  // namespace

char* ShortestDoubleFallback(char* first, char* last, double value) {
    std::string out;
    if (std::signbit(value)) out += '-';
    if (std::isnan(value)) return Put(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return Put(first, last, out + "inf");
    if (value == 0.0) return Put(first, last, out + "0");

    // {fmt} finds the shortest digits that read back to the value (the same digits any
    // correct shortest conversion finds); only their layout is chosen here.
    const std::string text = fmt::format("{}", std::fabs(value));
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const int shift = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    const std::size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    std::string digits = whole + (point == std::string::npos ? "" : mantissa.substr(point + 1));
    // The decimal exponent of the first digit, as in d.ddd x 10^exponent.
    int exponent = static_cast<int>(whole.size()) - 1 + shift;
    const std::size_t nonZero = digits.find_first_not_of('0');
    exponent -= static_cast<int>(nonZero);
    digits.erase(0, nonZero);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int n = static_cast<int>(digits.size());

    const int exponentDigits = std::abs(exponent) >= 100 ? 3 : 2;
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + exponentDigits;
    const int fixedLength = exponent >= n - 1 ? exponent + 1 : exponent >= 0 ? n + 1 : n + 1 - exponent;
    if (fixedLength <= scientificLength) {
        if (exponent >= n - 1) {
            // A whole number: the standard writes all its digits, exact, not the shortest
            // digits padded with zeros (the two differ past 2^53).
            out += fmt::format("{:.0f}", std::fabs(value));
        } else if (exponent >= 0) {
            out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
            out += '.';
            out += digits.substr(static_cast<std::size_t>(exponent + 1));
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "e-" : "e+";
        const std::string power = std::to_string(std::abs(exponent));
        if (power.size() < 2) out += '0';
        out += power;
    }
    return Put(first, last, out);
}

std::from_chars_result ParseDoubleFallback(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (StartsWithWord(p, last, "inf")) {
        p += StartsWithWord(p, last, "infinity") ? 8 : 3;
        value = negative ? -HUGE_VAL : HUGE_VAL;
        return {p, std::errc()};
    }
    if (StartsWithWord(p, last, "nan")) {
        p += 3;
        // "nan(chars)": letters, digits and underscores between the brackets.
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || (Lower(*q) >= 'a' && Lower(*q) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        value = negative ? -std::nan("") : std::nan("");
        return {p, std::errc()};
    }
    // Exactly the text the general format takes: digits, a point, digits, an exponent.
    const char* digitsStart = p;
    bool nonZero = false;
    int digitCount = 0;
    while (p != last && IsDigit(*p)) nonZero |= *p != '0', ++p, ++digitCount;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) nonZero |= *p != '0', ++p, ++digitCount;
    }
    if (digitCount == 0) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            p = q;
        }
    }
    // strtod reads the same digits (the copy stops it at the end of the text).
    const std::string text(digitsStart, p);
    errno = 0;
    const double parsed = std::strtod(text.c_str(), nullptr);
    // Too large for a double, or a non-zero value that rounds to zero.
    if (std::isinf(parsed) || (parsed == 0.0 && nonZero)) return {p, std::errc::result_out_of_range};
    value = negative ? -parsed : parsed;
    return {p, std::errc()};
}

#if defined(__cpp_lib_to_chars)
char* ShortestDouble(char* first, char* last, double value) {
    return std::to_chars(first, last, value).ptr;
}
std::from_chars_result ParseDouble(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#else
char* ShortestDouble(char* first, char* last, double value) { return ShortestDoubleFallback(first, last, value); }
std::from_chars_result ParseDouble(const char* first, const char* last, double& value) {
    return ParseDoubleFallback(first, last, value);
}
#endif

}  // namespace Game::Portable
