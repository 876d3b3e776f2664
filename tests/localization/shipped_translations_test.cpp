/*
 * Checks the real translation files in the content directory instead of fakes. Each file is read
 * twice over: as a table with upper-cased keys, to look up the names the code uses, and as the raw
 * list, to check its order. A separate test then compares the key sets of the two languages.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "localization/translation_table.h"
#include "support/content_dir.h"
#include "support/memory_log.h"

namespace {

using QuelLibrary::LocalizationSpace::ParseDataLocalization;
using QuelLibrary::LocalizationSpace::ReadTranslationTable;
using QuelLibrary::LocalizationSpace::ToUpperAscii;

// Keys the code asks for by name; every shipped language must translate them.
const char* const NamedKeys[] = {
    "DAY", "GEMS", "gems", "coins", "reward.knowledge.points", "reward.research.points",
    "reward.coin.booster", "reward.research.booster", "reward.auto.trade.booster",
    "reward.knowledge.booster", "MIN", "FACTORY.LEVEL", "RESEARCHED", "sec", "short.day", "short.hour",
    "short.minute", "short.second", "SOUND.ON", "SOUND.OFF", "MUSIC.ON", "MUSIC.OFF",
};

// A file that cannot be opened gives an empty string and no error, so callers have to check for
// empty results themselves.
std::string ReadContent(const std::string& relative) {
    std::ifstream file(Game::Testing::ContentDir() + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ShippedTranslationsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedTranslationsTest, TranslateEveryNamedKeyOnceInKeyOrder) {
    const std::string resource = std::string("Localization/") + GetParam();
    const std::string text = ReadContent(resource + ".json");
    ASSERT_FALSE(text.empty()) << resource;

    Game::Testing::MemoryLog log;
    const auto table = ReadTranslationTable(text, resource, &log);
    // Repeated keys are logged while the table is read, so an empty log also shows that no key
    // occurs twice.
    EXPECT_TRUE(log.Lines.empty()) << (log.Lines.empty() ? "" : log.Lines.front());
    for (const char* key : NamedKeys) {
        // The table holds upper-cased keys, so the name is converted first; "GEMS" and "gems" find
        // the same entry.
        const auto it = table.find(ToUpperAscii(key));
        ASSERT_NE(it, table.end()) << resource << " lacks " << key;
        EXPECT_FALSE(it->second.empty()) << resource << " " << key;
    }

    // Kept sorted by key (ignoring case), so additions land in one predictable place.
    const auto data = ParseDataLocalization(text);
    ASSERT_TRUE(data.has_value());
    // Starting at 1 gives every entry a predecessor. The comparison is strict, so two keys that
    // differ only in case fail as well.
    for (std::size_t i = 1; i < data->Data.size(); ++i)
        EXPECT_LT(ToUpperAscii(data->Data[i - 1].Key), ToUpperAscii(data->Data[i].Key)) << resource;
}

TEST(ShippedTranslationsKeysTest, EveryLanguageHasTheSameKeys) {
    std::set<std::string> english, russian;
    for (const auto& [key, value] : ReadTranslationTable(ReadContent("Localization/English.json"), "English", nullptr))
        english.insert(key);
    for (const auto& [key, value] : ReadTranslationTable(ReadContent("Localization/Russian.json"), "Russian", nullptr))
        russian.insert(key);
    // Without this check two unreadable files would give two empty sets, which count as equal.
    EXPECT_FALSE(english.empty());
    EXPECT_EQ(english, russian);
}

// A language added here gets the checks for a single file, but the key comparison above names its
// two files itself.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedTranslationsTest, ::testing::Values("English", "Russian"));

}  // namespace
