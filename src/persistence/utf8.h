#pragma once

#include <string_view>

namespace Game {

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or code points
// above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace Game
