#pragma once

#include <array>
#include <string>
#include <string_view>

namespace QuelLibrary::LocalizationSpace {

// The platform's system-language list: a language's code is its index here, and its name
// names its translation resource ("Localization/English").
inline constexpr std::array<std::string_view, 43> LanguageNames = {
    "Afrikaans", "Arabic",     "Basque",    "Belarusian",    "Bulgarian",         "Catalan",
    "Chinese",   "Czech",      "Danish",    "Dutch",         "English",           "Estonian",
    "Faroese",   "Finnish",    "French",    "German",        "Greek",             "Hebrew",
    "Hungarian", "Icelandic",  "Indonesian", "Italian",      "Japanese",          "Korean",
    "Latvian",   "Lithuanian", "Norwegian", "Polish",        "Portuguese",        "Romanian",
    "Russian",   "SerboCroatian", "Slovak", "Slovenian",     "Spanish",           "Swedish",
    "Thai",      "Turkish",    "Ukrainian", "Vietnamese",    "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

inline constexpr int LanguageEnglish = 10;
inline constexpr int LanguageRussian = 30;
inline constexpr int LanguageBelarusian = 3;

// The name of a language code; a code outside the list is written as its number, which names
// no shipped resource.
std::string LanguageName(int code);

}  // namespace QuelLibrary::LocalizationSpace
