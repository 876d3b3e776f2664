#pragma once

// Three number tools of the standard library that not every standard library of ours has:
// the web build's libc++ has neither std::bit_cast nor floating-point to_chars/from_chars.
// Where the library has them they are used; elsewhere the fallbacks below give the same
// results (the tests compare the two natively, where both exist), so a save written by one
// build reads the same, byte for byte, in the other.

#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>
#include <type_traits>
#if defined(__cpp_lib_bit_cast) || __has_include(<bit>)
#include <bit>
#endif

namespace Game::Portable {

// The bits of one value read as another type of the same size.
template <typename To, typename From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

// The longest text ShortestDouble writes ("-2.2250738585072014e-308" and the like).
inline constexpr std::size_t kShortestDoubleMax = 32;

// The shortest text that reads back to the same double, laid out as std::to_chars(first,
// last, value) lays it out: fixed or scientific, whichever is shorter (fixed on a tie), "inf",
// "-inf", "nan". Writes at most kShortestDoubleMax characters; returns the end.
char* ShortestDouble(char* first, char* last, double value);

// std::from_chars(first, last, value) for decimal text (the general format): no leading
// space or '+'; "inf", "infinity" and "nan" in any case; out of range leaves `value` as it was.
std::from_chars_result ParseDouble(const char* first, const char* last, double& value);

// The fallbacks themselves, whichever the build uses, so the tests can hold them against the
// standard library's.
char* ShortestDoubleFallback(char* first, char* last, double value);
std::from_chars_result ParseDoubleFallback(const char* first, const char* last, double& value);

}  // namespace Game::Portable
