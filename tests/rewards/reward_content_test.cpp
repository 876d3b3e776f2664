/*
 * Checks the loaders that turn content files into free daily chests, daily offer steps and offer
 * packs. One test runs them on the shipped content directory. The others put small texts into an
 * in-memory store keyed by path, so each case decides exactly which files exist. Bad content is
 * judged by the text of the CatalogueError, which has to name the file and the field at fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/directory_assets.h"
#include "production/catalogue_error.h"
#include "rewards/free_daily_chest_config.h"
#include "rewards/offer.h"
#include "support/content_dir.h"
#include "support/memory_assets.h"

namespace Game::Testing {
namespace {

// Expects `load` to throw CatalogueError whose text names every one of `parts`.
template <typename Load>
void ExpectContentError(Load load, std::initializer_list<std::string> parts) {
    // A missing exception is a non-fatal failure, so the caller still goes on to its next case. An
    // exception of another type is not caught here and ends the running test as failed.
    try {
        load();
        ADD_FAILURE() << "expected a content error";
    } catch (const CatalogueError& error) {
        for (const std::string& part : parts)
            EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
    }
}

TEST(RewardContentTest, TheShippedChestsLadderAndPacksLoad) {
    const Platform::DirectoryAssets assets(ContentDir());
    const auto chests = LoadFreeDailyChestConfigs(assets);
    ASSERT_EQ(chests.size(), 7u);
    // The Ids have to run from 1 to 7 in list order, so index 0 holds Id 1 and index 6 holds Id 7.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(chests[static_cast<std::size_t>(i)].Id, i + 1);
        EXPECT_FALSE(chests[static_cast<std::size_t>(i)].Content.empty());
    }
    const auto ladder = LoadDailyOffersConfigs(assets);
    ASSERT_GE(ladder.size(), 5u);
    // Steps count up from 1 without a gap or a repeat. The number of steps may grow, since only a
    // minimum of five is required.
    for (std::size_t i = 0; i < ladder.size(); ++i) EXPECT_EQ(ladder[i].Step, static_cast<int>(i) + 1);
    const OffersConfig offers = LoadOffersConfig(assets);
    EXPECT_FALSE(offers.GemsOfferCollection.empty());
    EXPECT_FALSE(offers.ChestOfferCollection.empty());
}

TEST(RewardContentTest, ChestsPastTheLastOneWrapToTheFirst) {
    MemoryAssets assets;
    assets.Texts["FreeDailyChest/B.json"] = R"({"Id": 2, "Icon": "chest", "Content": []})";
    // This chest has no Content member, so the test also relies on the loader accepting a chest
    // without one.
    assets.Texts["FreeDailyChest/A.json"] = R"({"Id": 1, "Icon": "chest_open"})";
    const auto chests = LoadFreeDailyChestConfigs(assets);
    EXPECT_EQ(SelectFreeDailyChest(chests, 2).Id, 2);
    // With two chests, 3 and 99 both lie past the last Id and have to give chest 1. The icon
    // "chest_open" appears only in A.json, so it identifies that chest as well as its Id does.
    EXPECT_EQ(SelectFreeDailyChest(chests, 3).Id, 1);
    EXPECT_EQ(SelectFreeDailyChest(chests, 99).Icon, "chest_open");
}

TEST(RewardContentTest, BrokenContentNamesTheFileAndTheField) {
    struct Case {
        const char* path;
        const char* text;
        // An initializer_list does not own its strings. These stay alive because
        // brace-initializing the `cases` array extends the life of each list to that of the array.
        std::initializer_list<std::string> parts;
        int which;  // 0 chests, 1 ladder, 2 packs
    };
    // Where a file holds a list, the message must give the position as well as the field, as in
    // "Offers[0]" with "ProductId". The row with ShowCountDays 0 also has empty Offers, and there
    // ShowCountDays must be among the names reported.
    const Case cases[] = {
        {"FreeDailyChest/C.json", R"({"Icon": "chest"})", {"FreeDailyChest/C.json", "Id"}, 0},
        {"FreeDailyChest/C.json", R"({"Id": "one"})", {"FreeDailyChest/C.json", "Id"}, 0},
        {"FreeDailyChest/C.json",
         R"({"Id": 1, "Content": [{"_rewardData": {"_rewardType": 1, "_count": -3}}]})",
         {"FreeDailyChest/C.json", "_count"},
         0},
        {"FreeDailyChest/C.json", "not json", {"FreeDailyChest/C.json", "JSON"}, 0},
        {"Purchase/DailyOffers/S.json",
         R"({"Step": 1, "ShowCountDays": 2, "Offers": []})",
         {"Purchase/DailyOffers/S.json", "Offers"},
         1},
        {"Purchase/DailyOffers/S.json",
         R"({"Step": 1, "ShowCountDays": 0, "Offers": []})",
         {"Purchase/DailyOffers/S.json", "ShowCountDays"},
         1},
        {"Purchase/DailyOffers/S.json",
         R"({"Step": 1, "ShowCountDays": 2, "Offers": [{"Name": "x", "Content": [{"_rewardData": {"_rewardType": 1, "_count": 3}}]}]})",
         {"Purchase/DailyOffers/S.json", "Offers[0]", "ProductId"},
         1},
        {"Offers/OffersConfig.json",
         R"({"GemsOfferCollection": [{"ProductId": "g", "Amount": 0}]})",
         {"Offers/OffersConfig.json", "GemsOfferCollection[0]", "Amount"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new store for each case keeps the broken file the only one present, so an earlier row
        // cannot cause the error.
        MemoryAssets assets;
        assets.Texts[c.path] = c.text;
        if (c.which == 0) ExpectContentError([&] { LoadFreeDailyChestConfigs(assets); }, c.parts);
        if (c.which == 1) ExpectContentError([&] { LoadDailyOffersConfigs(assets); }, c.parts);
        if (c.which == 2) ExpectContentError([&] { LoadOffersConfig(assets); }, c.parts);
    }
}

TEST(RewardContentTest, EmptyFoldersAndRepeatedIdsAreErrors) {
    MemoryAssets empty;
    // With no file to blame, the message names the folder. An empty folder is an error, not an
    // empty list.
    ExpectContentError([&] { LoadFreeDailyChestConfigs(empty); }, {"FreeDailyChest/"});
    ExpectContentError([&] { LoadDailyOffersConfigs(empty); }, {"Purchase/DailyOffers/"});
    MemoryAssets twice;
    twice.Texts["FreeDailyChest/A.json"] = R"({"Id": 1})";
    twice.Texts["FreeDailyChest/B.json"] = R"({"Id": 1})";
    // The message must give the path of the second file, the repeated Id and the name of the file
    // that already holds it.
    ExpectContentError([&] { LoadFreeDailyChestConfigs(twice); },
                       {"FreeDailyChest/B.json", "Id 1", "A.json"});
}

}  // namespace
}  // namespace Game::Testing
