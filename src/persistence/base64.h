#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

// Standard Base64 (A-Z a-z 0-9 + /, '=' padding), on one line.
std::string Base64Encode(std::string_view bytes);

// Strict decoding: whitespace around the text is ignored (a file may end with a line break);
// any other character outside the alphabet, a length that is not a multiple of 4 or padding
// in the middle gives nothing.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace Game
