/*
 * Checks how the catalogue is read from a folder of JSON files, validated as a whole and returned
 * in id order. The first cases feed small made-up files through in-memory assets, and a table of
 * broken catalogues pairs each fault with the file and the words its error must contain. The
 * ShippedCatalogue cases load the real content instead and test its balance: tiers, profit, rising
 * prices and translations. They rely on the loader having refused gaps, unknown ingredients and
 * cycles, so they look up ids and follow recipes without checking again.
 */
#include "production/craft_resource_catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/directory_assets.h"
#include "support/content_dir.h"
#include "support/memory_assets.h"
#include "support/memory_log.h"

namespace Game {
namespace {

// The recipe and the output count are pasted in as raw JSON, not as typed values, so a test can
// also pass something invalid, such as a quoted word where a number belongs.
std::string Entry(int id, const std::string& recipe = "[]", const std::string& countProduction = "2") {
    return R"({"Id":)" + std::to_string(id) + R"(,"Name":"RESOURCE_)" + std::to_string(id) +
           R"(","Icon":"icon_)" + std::to_string(id) + R"(","CountProduction":)" + countProduction +
           R"(,"ResearchPoints":10,"UpgradePrice":100,"SellPrice":2,"Recipe":)" + recipe + "}";
}

TEST(CraftResourceCatalogue, LoadsEveryFileOrderedByIdWhateverTheFileOrder) {
    Testing::MemoryAssets assets;
    // The file names sort as a, b, c while their ids are 3, 1, 2, so a catalogue left in file
    // order would fail the checks below.
    assets.Texts["Data/CraftResources/a.json"] = Entry(3, R"([{"Id":1,"Count":2},{"Id":2,"Count":1}])");
    assets.Texts["Data/CraftResources/b.json"] = Entry(1);
    assets.Texts["Data/CraftResources/c.json"] = Entry(2, R"([{"Id":1,"Count":4}])");
    // This text is not JSON, so the load would fail if it read beyond its own folder.
    assets.Texts["Data/Other/x.json"] = "not part of the catalogue";

    const auto catalogue = LoadCraftResourceCatalogue(assets);
    ASSERT_EQ(catalogue.size(), 3u);
    EXPECT_EQ(catalogue[0].Id(), 1);
    EXPECT_EQ(catalogue[1].Id(), 2);
    EXPECT_EQ(catalogue[2].Id(), 3);
    EXPECT_EQ(catalogue[2].Recipe(), (std::vector<Data::RecipeConfigData>{{1, 2}, {2, 1}}));
    EXPECT_EQ(catalogue[1].Name(), "RESOURCE_2");
    EXPECT_EQ(catalogue[1].Icon(), "icon_2");
    EXPECT_EQ(catalogue[1].CountProduction(), 2);
    EXPECT_EQ(catalogue[1].ResearchPoints(), 10);
}

TEST(CraftResourceCatalogue, OnlyJsonFilesAreCatalogueFilesAndEachOtherIsLoggedOnce) {
    Testing::MemoryAssets assets;
    assets.Texts["Data/CraftResources/a.json"] = Entry(1);
    // The name contains ".json" but does not end with it, which a plain text search would miss.
    assets.Texts["Data/CraftResources/a.json~"] = "an editor's copy";
    assets.Texts["Data/CraftResources/notes.txt"] = "prices to try";
    Testing::MemoryLog log;

    const auto catalogue = LoadCraftResourceCatalogue(assets, &log);
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(catalogue[0].Id(), 1);
    // Three files give one entry and two log lines, so the accepted file is not logged.
    ASSERT_EQ(log.Lines.size(), 2u);
    EXPECT_NE(log.Lines[0].find("Data/CraftResources/a.json~"), std::string::npos) << log.Lines[0];
    EXPECT_NE(log.Lines[1].find("Data/CraftResources/notes.txt"), std::string::npos) << log.Lines[1];
}

TEST(CraftResourceCatalogue, AcceptsTheValueFormsAuthoringToolsWrite) {
    // The spreadsheet converter writes every value as a string; saved-style prices are objects.
    const auto config = ParseCraftResourceConfig(
        R"({"Id":"4","Name":"N","Icon":"I","CountProduction":"3","ResearchPoints":"250",)"
        R"("UpgradePrice":{"Mantissa":1.5,"Order":3},"SellPrice":"12","Recipe":[{"Id":"1","Count":"2"}]})",
        "Data/CraftResources/x.json");
    EXPECT_EQ(config.Id(), 4);
    EXPECT_EQ(config.CountProduction(), 3);
    EXPECT_EQ(config.ResearchPoints(), 250);
    // The object form is taken as it is: mantissa 1.5 with order 3 is 1500. The string "12" below
    // has to be normalised to mantissa 1.2 and order 1.
    EXPECT_DOUBLE_EQ(config.UpgradePrice().Mantissa(), 1.5);
    EXPECT_EQ(config.UpgradePrice().Order(), 3);
    EXPECT_DOUBLE_EQ(config.SellPrice().Mantissa(), 1.2);
    EXPECT_EQ(config.SellPrice().Order(), 1);
    EXPECT_EQ(config.Recipe(), (std::vector<Data::RecipeConfigData>{{1, 2}}));
}

// One broken catalogue: its files by plain name, to which the test adds the folder, and what the
// error has to say about them.
struct BadCatalogue {
    const char* what;
    std::map<std::string, std::string> files;
    // Where several files are involved, this is the one to blame: the second user of an id, or the
    // file whose id comes right after a gap.
    std::string fileNamed;  // the error must name this file
    std::string says;       // and contain this text
};

class CraftResourceCatalogueErrors : public ::testing::TestWithParam<BadCatalogue> {};

// Catches the error by hand because its message has to be inspected. An exception of another type
// is not caught here and fails the test as well.
TEST_P(CraftResourceCatalogueErrors, StopTheLoadWithAMessageNamingTheFile) {
    Testing::MemoryAssets assets;
    for (const auto& [name, text] : GetParam().files) assets.Texts["Data/CraftResources/" + name] = text;
    try {
        LoadCraftResourceCatalogue(assets);
        // Reached only when nothing was thrown; without it a catalogue that loads by mistake would
        // pass unnoticed.
        FAIL() << "the catalogue loaded although " << GetParam().what;
    } catch (const CatalogueError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Data/CraftResources/" + GetParam().fileNamed), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    }
}

// Apart from its one fault each row is meant to be valid, so that the expected check is the one
// that stops the load. In the gap row the ids are 1 and 3, and b.json is blamed because it holds 3
// where 2 should be. The counts in the two overflow rows, 2147483647 and 1000000, fit an int on
// their own; they are refused because a cycle multiplies them by the factory level.
INSTANTIATE_TEST_SUITE_P(
    Cases, CraftResourceCatalogueErrors,
    ::testing::Values(
        BadCatalogue{"two files share an id",
                     {{"a.json", Entry(1)}, {"b.json", Entry(2)}, {"c.json", Entry(2)}},
                     "c.json",
                     "also used by Data/CraftResources/b.json"},
        BadCatalogue{"id 2 is missing",
                     {{"a.json", Entry(1)}, {"b.json", Entry(3)}},
                     "b.json",
                     "no resource has id 2"},
        BadCatalogue{"the ids do not start at 1", {{"a.json", Entry(2)}}, "a.json", "no resource has id 1"},
        BadCatalogue{"a recipe names a missing resource",
                     {{"a.json", Entry(1)}, {"b.json", Entry(2, R"([{"Id":7,"Count":1}])")}},
                     "b.json",
                     "resource 7, which is not in the catalogue"},
        BadCatalogue{"a recipe count is zero",
                     {{"a.json", Entry(1)}, {"b.json", Entry(2, R"([{"Id":1,"Count":0}])")}},
                     "b.json",
                     "must be positive"},
        BadCatalogue{"an output count is negative",
                     {{"a.json", Entry(1, "[]", "-1")}},
                     "a.json",
                     "\"CountProduction\" must be positive"},
        BadCatalogue{"an output count would overflow a cycle at the highest level",
                     {{"a.json", Entry(1, "[]", "2147483647")}},
                     "a.json",
                     "more than a cycle can count"},
        BadCatalogue{"a recipe count would overflow a cycle at the highest level",
                     {{"a.json", Entry(1)}, {"b.json", Entry(2, R"([{"Id":1,"Count":1000000}])")}},
                     "b.json",
                     "more than a cycle can count"},
        BadCatalogue{"a file is not JSON",
                     {{"a.json", Entry(1)}, {"b.json", "{\"Id\":2,"}},
                     "b.json",
                     "not valid JSON"},
        BadCatalogue{"a field is missing",
                     {{"a.json", R"({"Id":1,"Name":"N","Icon":"I"})"}},
                     "a.json",
                     "\"CountProduction\" is missing"},
        BadCatalogue{"a count is not a number",
                     {{"a.json", Entry(1, "[]", "\"many\"")}},
                     "a.json",
                     "must be a whole number"},
        BadCatalogue{
            "an ingredient is listed twice",
            {{"a.json", Entry(1)}, {"b.json", Entry(2, R"([{"Id":1,"Count":1},{"Id":1,"Count":2}])")}},
            "b.json",
            "names resource 1 twice"},
        BadCatalogue{"recipes form a cycle",
                     {{"a.json", Entry(1, R"([{"Id":2,"Count":1}])")},
                      {"b.json", Entry(2, R"([{"Id":1,"Count":1}])")}},
                     "b.json",
                     "cycle"},
        BadCatalogue{"a resource needs itself",
                     {{"a.json", Entry(1, R"([{"Id":1,"Count":1}])")}},
                     "a.json",
                     "cycle"}));

TEST(CraftResourceCatalogue, AnEmptyCatalogueIsAnError) {
    Testing::MemoryAssets assets;
    // With no files there is no id to complain about, so the empty case needs its own check
    // instead of returning an empty list.
    EXPECT_THROW(LoadCraftResourceCatalogue(assets), CatalogueError);
}

// The catalogue the game ships, read from disk the way the game reads it.
TEST(ShippedCatalogue, LoadsValidatesAndFormsChainsOfAtLeastThreeTiers) {
    Platform::DirectoryAssets assets(Testing::ContentDir());
    const auto catalogue = LoadCraftResourceCatalogue(assets);
    ASSERT_GE(catalogue.size(), 12u);

    // Tier of a resource: 1 for raw resources, else one more than its deepest ingredient.
    std::map<int, int> tier;
    // The pointers refer to entries inside the catalogue, which is const and outlives the map, so
    // they stay valid.
    std::map<int, const Data::CraftResourceConfig*> byId;
    for (const auto& config : catalogue) byId[config.Id()] = &config;
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // recurse. Results are remembered in tier. A raw resource has no recipe lines, so deepest
    // stays 0 and its tier is 1; a product made from tiers 1 and 2 gets 3. The recursion ends
    // because the loader has refused recipes that form a cycle.
    auto tierOf = [&](auto& self, int id) -> int {
        if (auto it = tier.find(id); it != tier.end()) return it->second;
        int deepest = 0;
        for (const auto& line : byId.at(id)->Recipe()) deepest = std::max(deepest, self(self, line.Id));
        return tier[id] = deepest + 1;
    };
    int finishedWithSeveralIngredients = 0;
    int raw = 0;
    for (const auto& config : catalogue) {
        const int t = tierOf(tierOf, config.Id());
        if (t == 1) ++raw;
        // Counts resources that are at least two steps away from raw material and also combine two
        // or more ingredients.
        if (t >= 3 && config.Recipe().size() >= 2) ++finishedWithSeveralIngredients;
        EXPECT_FALSE(config.SellPrice().IsZero()) << config.Name();
        EXPECT_FALSE(config.UpgradePrice().IsZero()) << config.Name();
    }
    EXPECT_GE(raw, 2);
    EXPECT_GE(finishedWithSeveralIngredients, 2);

    // Turning ingredients into a product must pay: the product of one cycle sells for more
    // than the ingredients it takes.
    for (const auto& config : catalogue) {
        // A raw resource takes nothing in, so there is no cost to compare with.
        if (config.Recipe().empty()) continue;
        ScientificNotation ingredients(0.0);
        for (const auto& line : config.Recipe())
            ingredients = ingredients + byId.at(line.Id)->SellPrice() * static_cast<double>(line.Count);
        // For example, a cycle that makes 2 units selling at 5 brings 10, so its ingredients must
        // sell for less than 10 in total; breaking even is not enough. One level is enough to
        // check, since output and ingredients both grow with the level.
        EXPECT_GT(config.SellPrice() * static_cast<double>(config.CountProduction()), ingredients)
            << config.Name();
    }

    // A new game starts with 15 coins: the first factory must be affordable at once.
    EXPECT_LE(catalogue.front().UpgradePrice(), ScientificNotation(15.0));
}

// The shipped ids are the order in which a player meets the resources: research always takes
// the open resource with the smallest target, and the cheapest researched factory is bought
// first, so targets and prices must rise with the id, and every ingredient must come before
// the resources made from it. Names and icons are one per resource.
TEST(ShippedCatalogue, TargetsAndPricesRiseWithTheIdAndIngredientsComeFirst) {
    Platform::DirectoryAssets assets(Testing::ContentDir());
    const auto catalogue = LoadCraftResourceCatalogue(assets);
    std::map<std::string, int> names;
    std::map<std::string, int> icons;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const auto& config = catalogue[i];
        // emplace does not replace an existing key and reports false for it, so the second use of
        // a name is the one that fails.
        EXPECT_TRUE(names.emplace(config.Name(), config.Id()).second) << config.Name() << " is used twice";
        EXPECT_FALSE(config.Icon().empty()) << config.Name();
        EXPECT_TRUE(icons.emplace(config.Icon(), config.Id()).second) << config.Icon() << " is used twice";
        // The comparison is strict, so a resource that lists itself fails too.
        for (const auto& line : config.Recipe()) EXPECT_LT(line.Id, config.Id()) << config.Name();
        // The first entry has no predecessor. The checks above stand before this line so that they
        // cover it as well.
        if (i == 0) continue;
        const auto& previous = catalogue[i - 1];
        // Comparing neighbours is enough: if each step rises strictly, the whole list does, and no
        // two targets or prices are equal.
        EXPECT_GT(config.ResearchPoints(), previous.ResearchPoints()) << config.Name();
        EXPECT_GT(config.UpgradePrice(), previous.UpgradePrice()) << config.Name();
    }
}

TEST(ShippedCatalogue, EveryNameIsTranslatedInEveryShippedLanguage) {
    Platform::DirectoryAssets assets(Testing::ContentDir());
    const auto catalogue = LoadCraftResourceCatalogue(assets);
    for (const char* language : {"Localization/English", "Localization/Russian"}) {
        const auto text = assets.LoadText(language);
        ASSERT_TRUE(text.has_value()) << language;
        // With the last argument false a syntax error gives a discarded value instead of an
        // exception, so the check below can name the language.
        const auto table = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_FALSE(table.is_discarded()) << language;
        // {"Data":[{"Key":..., "Value":...}]}; keys are compared upper-cased.
        std::map<std::string, std::string> keys;
        // Must come before the loop: the table is const, and reading a key it does not have is
        // undefined there. contains is also false when the top level is not an object.
        ASSERT_TRUE(table.contains("Data") && table["Data"].is_array()) << language;
        for (const auto& item : table["Data"]) {
            std::string key = item.value("Key", "");
            // The cast to unsigned char is needed because toupper is undefined for negative
            // values, which bytes of non-English text can be where char is signed.
            for (char& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            keys[key] = item.value("Value", "");
        }
        // Looking up a name that is absent inserts an empty string, so a missing translation and a
        // blank one fail alike. The name is not upper-cased here, so a shipped name with small
        // letters would not be found.
        for (const auto& config : catalogue)
            EXPECT_FALSE(keys[config.Name()].empty()) << language << ": " << config.Name();
    }
}

}  // namespace
}  // namespace Game
