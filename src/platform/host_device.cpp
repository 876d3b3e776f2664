/*
 * Works out the device language from the locale environment and reports the version set at build
 * time. Language picks the variable and deals with the locales that name no language;
 * LanguageFromLocale then looks up the first two letters in the table.
 */
#include "platform/host_device.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

#ifndef CHAINWORKS_VERSION
#define CHAINWORKS_VERSION "0.0.0"
#endif

namespace Game::Platform {

namespace {
// ISO 639-1 codes of the languages in the system-language list, with their list codes.
constexpr std::array<std::pair<std::string_view, int>, 41> kIsoCodes{{
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},
    {"cs", 7},  {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13},
    {"fr", 14}, {"de", 15}, {"el", 16}, {"he", 17}, {"hu", 18}, {"is", 19}, {"id", 20},
    {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26},
    {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sk", 32}, {"sl", 33},
    {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
}};
// Outside the table's codes, so it cannot be mistaken for a listed language.
constexpr int kUnknown = 42;
}  // namespace

int HostDevice::LanguageFromLocale(const std::string& locale) {
    if (locale.size() < 2) return kUnknown;
    std::string iso;
    // "RU_ru" becomes "ru" and gives 30. The unsigned char cast is needed because tolower is
    // undefined for negative char values.
    for (char c : locale.substr(0, 2)) iso.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const auto& [code, language] : kIsoCodes)
        if (code == iso) return language;
    return kUnknown;
}

int HostDevice::Language() const {
    // The first variable that is not empty decides alone: with LC_ALL "xx_XX" and LANG "de_DE" the
    // result is 42, not 15, because LANG is never reached.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            const std::string locale(value);
            // "C" and "POSIX" name no language; treat them as English, the usual desktop default.
            if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return 10;
            return LanguageFromLocale(locale);
        }
    }
    return 10;
}

std::string HostDevice::ApplicationVersion() const { return CHAINWORKS_VERSION; }

}  // namespace Game::Platform
