/*
 * Picks the form of a noun from the number shown beside it and finds the matching translation.
 * PluralNoun drives the rest: the shown text gives a form, the form a key suffix, and the suffixed
 * key is tried in the table before the fallbacks. The form rules take the language as an argument;
 * only the noun look-up reads the shared localization.
 */
#include "localization/live/plural.h"

#include <cctype>

#include "localization/language.h"
#include "localization/live/localization.h"

namespace QuelLibrary::LocalizationSpace {

namespace {

bool HasThreeForms(int language) {
    return language == LanguageRussian || language == LanguageBelarusian || language == 38;  // Ukrainian
}

}  // namespace

PluralForm PluralFormOf(int language, long long count) {
    const long long n = count < 0 ? -count : count;
    if (!HasThreeForms(language)) return n == 1 ? PluralForm::One : PluralForm::Other;
    const long long tens = n % 100;
    const long long units = n % 10;
    // The last two digits single out the teens: 21 ends in 1 and is One, but 11 falls through to
    // Many; in the same way 22 is Few and 12 is Many.
    if (units == 1 && tens != 11) return PluralForm::One;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return PluralForm::Few;
    return PluralForm::Many;
}

PluralForm PluralFormOfShown(int language, const std::string& shownNumber) {
    long long value = 0;
    bool digits = false;
    for (const char c : shownNumber) {
        // std::isdigit and std::isalpha are undefined for negative values, which a plain char from
        // a UTF-8 sequence can be.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isdigit(byte)) {
            // Past what a shown whole number can hold only the last digits decide the form.
            value = (value * 10 + (c - '0')) % 1000000;
            digits = true;
        } else if (std::isalpha(byte) || c == '.' || (c == ',' && HasThreeForms(language))) {
            // A suffix or a decimal mark: an abbreviated amount.
            return HasThreeForms(language) ? PluralForm::Many : PluralForm::Other;
        }
        // Group marks (',' in English, a no-break space in Russian) and signs are skipped.
    }
    // A text without digits counts as 0, which gives Many in the three-form languages and Other
    // elsewhere.
    return PluralFormOf(language, digits ? value : 0);
}

const char* PluralKeySuffix(PluralForm form) {
    switch (form) {
        case PluralForm::One:
            return "one";
        case PluralForm::Few:
            return "few";
        case PluralForm::Many:
            return "many";
        case PluralForm::Other:
            return "other";
    }
    return "other";
}

std::string PluralNoun(const std::string& key, const std::string& shownNumber) {
    Localization* localization = Localization::Instance();
    if (localization == nullptr) return {};
    const PluralForm form = PluralFormOfShown(localization->Language(), shownNumber);
    for (const char* suffix : {PluralKeySuffix(form), "other", "many"})
        if (auto text = localization->FindValue(key + "." + suffix)) return *text;
    return localization->GetValue(key);
}

}  // namespace QuelLibrary::LocalizationSpace
