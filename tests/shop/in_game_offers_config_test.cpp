/*
 * Checks the loader of the goods sold for gems, first on the shipped content and then on small
 * broken texts held in memory. A refusal is a CatalogueError whose whole message is compared, so
 * changing the wording, the index or the field name in the loader means changing the cases here.
 */
#include "shop/in_game_offers_config.h"

#include <gtest/gtest.h>

#include "platform/directory_assets.h"
#include "production/catalogue_error.h"
#include "support/content_dir.h"
#include "support/memory_assets.h"

namespace Game {
namespace {

// Turns the outcome into one string so a table can compare it: the error's message, or "loaded" if
// nothing was thrown. An exception of another type is not caught and fails the test.
std::string LoadError(const std::string& text) {
    Testing::MemoryAssets assets;
    assets.Texts["Offers/InGameOffersConfig.json"] = text;
    try {
        Purchasing::LoadInGameOffersConfig(assets);
    } catch (const CatalogueError& error) {
        return error.what();
    }
    return "loaded";
}

TEST(InGameOffersConfigTest, TheShippedGoodsLoadWithEveryPageFilled) {
    Platform::DirectoryAssets assets(Testing::ContentDir());
    const Purchasing::InGameOffersConfig config = Purchasing::LoadInGameOffersConfig(assets);
    EXPECT_FALSE(config.CoinCollection.empty());
    EXPECT_FALSE(config.ResearchCollection.empty());
    EXPECT_FALSE(config.KnowledgCollection.empty());
    // ASSERT rather than EXPECT, because the next line indexes the first element and must not run
    // on an empty list.
    ASSERT_EQ(4u, config.BoosterCollection.size());
    EXPECT_EQ(RewardType::CoinBooster, config.BoosterCollection[0].RewardType);
}

TEST(InGameOffersConfigTest, ABrokenGoodIsRefusedNamingTheFileAndTheField) {
    const std::string file = "Offers/InGameOffersConfig.json: ";
    struct Case {
        std::string text;
        std::string error;
    };
    // Each text has one fault, so the expected message is unambiguous. The bracketed index counts
    // from 0: the repeated 30 minutes is reported on the second good, as [1]. The collection names
    // must match the JSON keys letter for letter, including KnowledgCollection.
    for (
        const Case& c : {
            Case{"[]", file + "not a JSON object"},
            Case{R"({"CoinCollection":[{"Time":30,"Price":10}]})",
                 file + "CoinCollection[0]: missing ProductId"},
            Case{R"({"CoinCollection":[{"ProductId":"a","Time":30,"Price":0}]})",
                 file + "CoinCollection[0]: Price is 0, it must be at least 1"},
            Case{
                R"({"KnowledgCollection":[{"ProductId":"a","Time":30,"Price":1},{"ProductId":"b","Time":30,"Price":2}]})",
                file + "KnowledgCollection[1].Time: 30 minutes is on the page twice"},
            Case{R"({"BoosterCollection":[{"ProductId":"a","Time":30,"Price":1,"RewardType":2}]})",
                 file + "BoosterCollection[0]: RewardType is 2, a booster good needs 51 to 54"},
            Case{R"({"ResearchCollection":{}})", file + "ResearchCollection is not a list"},
        })
        EXPECT_EQ(c.error, LoadError(c.text));
    // LoadError always supplies a text, so the unreadable file needs its own call with empty
    // assets.
    EXPECT_EQ("Offers/InGameOffersConfig.json: cannot be read", [] {
        Testing::MemoryAssets empty;
        try {
            Purchasing::LoadInGameOffersConfig(empty);
        } catch (const CatalogueError& error) {
            return std::string(error.what());
        }
        return std::string("loaded");
    }());
}

}  // namespace
}  // namespace Game
