/*
 * Checks how a count selects the form of a noun, from the bare rule up to the translated word.
 * PluralFormOf works on a number, PluralFormOfShown on a number as the player sees it, and
 * PluralNoun looks up the word for that form in the current table. The first two need no
 * application, as the language is passed in; the last one depends on the language set in
 * Localization.
 */
#include "localization/live/plural.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/application.h"
#include "localization/language.h"
#include "localization/live/localization.h"
#include "support/fake_services.h"

namespace {

using QuelLibrary::LocalizationSpace::LanguageEnglish;
using QuelLibrary::LocalizationSpace::LanguageRussian;
using QuelLibrary::LocalizationSpace::PluralForm;
using QuelLibrary::LocalizationSpace::PluralFormOf;
using QuelLibrary::LocalizationSpace::PluralFormOfShown;
using QuelLibrary::LocalizationSpace::PluralNoun;

TEST(PluralRules, EnglishHasOneAndOtherRussianOneFewAndMany) {
    struct Case {
        long long count;
        PluralForm english;
        PluralForm russian;
    };
    // In Russian the last digit decides: 1 gives One, 2 to 4 give Few, the rest Many. Endings from
    // 11 to 14 are the exception and give Many, which is why 21 and 101 are One but 11 and 111 are
    // not. In English 1 alone is One, and 0 is Other.
    const Case cases[] = {
        {0, PluralForm::Other, PluralForm::Many},  {1, PluralForm::One, PluralForm::One},
        {2, PluralForm::Other, PluralForm::Few},   {4, PluralForm::Other, PluralForm::Few},
        {5, PluralForm::Other, PluralForm::Many},  {11, PluralForm::Other, PluralForm::Many},
        {12, PluralForm::Other, PluralForm::Many}, {14, PluralForm::Other, PluralForm::Many},
        {21, PluralForm::Other, PluralForm::One},  {22, PluralForm::Other, PluralForm::Few},
        {50, PluralForm::Other, PluralForm::Many}, {101, PluralForm::Other, PluralForm::One},
        {111, PluralForm::Other, PluralForm::Many}, {1004, PluralForm::Other, PluralForm::Few},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PluralFormOf(LanguageEnglish, c.count), c.english) << c.count;
        EXPECT_EQ(PluralFormOf(LanguageRussian, c.count), c.russian) << c.count;
        EXPECT_EQ(PluralFormOf(QuelLibrary::LocalizationSpace::LanguageBelarusian, c.count), c.russian) << c.count;
    }
}

TEST(PluralRules, ShownNumbersAreReadAsTheyAreWrittenAndAbbreviatedOnesTakeTheFormForMany) {
    EXPECT_EQ(PluralFormOfShown(LanguageRussian, "1\u00a0021"), PluralForm::One);
    EXPECT_EQ(PluralFormOfShown(LanguageRussian, "3\u00a0602"), PluralForm::Few);
    // Letters after the number mean that it was shortened, so its digits no longer tell the real
    // count.
    EXPECT_EQ(PluralFormOfShown(LanguageRussian, "1,50K"), PluralForm::Many);
    EXPECT_EQ(PluralFormOfShown(LanguageRussian, "150aa"), PluralForm::Many);
    // Ends in 1 like the Russian case above, but in English that does not matter.
    EXPECT_EQ(PluralFormOfShown(LanguageEnglish, "1,001"), PluralForm::Other);
    EXPECT_EQ(PluralFormOfShown(LanguageEnglish, "1"), PluralForm::One);
    EXPECT_EQ(PluralFormOfShown(LanguageEnglish, "1.00M"), PluralForm::Other);
}

TEST(PluralRules, TheNounComesFromTheTableInItsFormWithFallbacks) {
    Game::Testing::FakeServices fakes;
    // The plain "gems" differs from the plural form by its capital, so a fallback taken too early
    // would show.
    fakes.assets.Texts["Localization/English.json"] =
        R"({"Data":[{"Key":"gems.one","Value":"gem"},{"Key":"gems.other","Value":"gems"},{"Key":"gems","Value":"Gems"}]})";
    fakes.assets.Texts["Localization/Russian.json"] = R"({"Data":[
        {"Key":"gems.one","Value":"кристалл"},{"Key":"gems.few","Value":"кристалла"},
        {"Key":"gems.many","Value":"кристаллов"},{"Key":"coins","Value":"Монеты"}]})";
    engine::Application app(fakes.Services());
    auto& localization = *QuelLibrary::LocalizationSpace::Localization::Instance();
    EXPECT_EQ(PluralNoun("gems", "1"), "gem");
    EXPECT_EQ(PluralNoun("gems", "50"), "gems");
    localization.SetLanguage(LanguageRussian);
    EXPECT_EQ(PluralNoun("gems", "1"), "кристалл");
    EXPECT_EQ(PluralNoun("gems", "2"), "кристалла");
    EXPECT_EQ(PluralNoun("gems", "50"), "кристаллов");
    // The table has no coins.many, and the plain key is used in its place.
    EXPECT_EQ(PluralNoun("coins", "50"), "Монеты") << "a table without the forms falls back to the plain word";
}

}  // namespace
