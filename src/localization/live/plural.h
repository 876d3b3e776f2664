#pragma once

#include <string>

namespace QuelLibrary::LocalizationSpace {

// The form a noun takes after a number. English has one and other (1 gem, 2 gems); Russian,
// Belarusian and Ukrainian have one, few and many (1 кристалл, 2 кристалла, 5 кристаллов,
// 21 кристалл, 12 кристаллов).
enum class PluralForm { One, Few, Many, Other };

PluralForm PluralFormOf(int language, long long count);
// The form after a number as it is shown: a whole number by the rules above; an abbreviated
// one ("1,50K", "150aa": thousands, millions) takes the form for many (other in English).
PluralForm PluralFormOfShown(int language, const std::string& shownNumber);
// "one", "few", "many" or "other": the ending of the key that holds the form.
const char* PluralKeySuffix(PluralForm form);

class ILocalization;

// The noun of `key` in its form for `shownNumber`: the table's "KEY.one", "KEY.few",
// "KEY.many" or "KEY.other" for the current language, falling back to "KEY.other", then to
// "KEY.many", then to the plain translation of KEY, so a table that lacks a form still reads.
std::string PluralNoun(const std::string& key, const std::string& shownNumber);

}  // namespace QuelLibrary::LocalizationSpace
