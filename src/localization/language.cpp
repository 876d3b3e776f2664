/*
 * Turns a language code into its listed name: 10 gives "English", 43 gives "43".
 */
#include "localization/language.h"

namespace QuelLibrary::LocalizationSpace {

std::string LanguageName(int code) {
    if (code < 0 || code >= static_cast<int>(LanguageNames.size())) return std::to_string(code);
    return std::string(LanguageNames[static_cast<std::size_t>(code)]);
}

}  // namespace QuelLibrary::LocalizationSpace
