#pragma once

#include <fmt/format.h>

#include <string>

#include "localization/live/localization.h"

namespace QuelLibrary::LocalizationSpace {

// The text of a key in the run's language, or the key itself before a table is loaded (a
// window built in a test without one still reads).
inline std::string Translate(const std::string& key) {
    const auto* localization = Localization::Instance();
    return localization != nullptr ? localization->GetValue(key) : key;
}

// A translated pattern with its values put in; a translation whose placeholders do not fit
// shows as it is rather than failing the window.
template <typename... Args>
std::string FormatTranslated(const std::string& key, const Args&... args) {
    const std::string pattern = Translate(key);
    try {
        return fmt::format(fmt::runtime(pattern), args...);
    } catch (const fmt::format_error&) {
        return pattern;
    }
}

}  // namespace QuelLibrary::LocalizationSpace
