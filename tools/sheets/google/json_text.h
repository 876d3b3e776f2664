#pragma once

#include <string>
#include <string_view>

namespace QuelLibrary::GoogleSheets {

// `text` as a JSON string literal, quotes included: quote, backslash and control characters
// escaped, everything else (UTF-8 included) kept. The text must be valid UTF-8.
std::string JsonString(std::string_view text);

}  // namespace QuelLibrary::GoogleSheets
