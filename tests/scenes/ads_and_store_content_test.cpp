/*
 * Checks that the shipped store, ads, booster and shop content loads and that separate files agree
 * with each other. The cross-checks first collect the known product or sprite names into a set,
 * then look up each name that other content refers to. The last test feeds the ads loader small
 * in-memory texts, each changed in one place, and checks which field the error blames.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/directory_assets.h"
#include "rewards/offer.h"
#include "scenes/ads_services.h"
#include "scenes/boosters_panel_builder.h"
#include "scenes/scene_content.h"
#include "scenes/scene_content_error.h"
#include "shop/in_game_offers_config.h"
#include "support/content_dir.h"
#include "support/memory_assets.h"

namespace Game {
namespace {

TEST(AdsAndStoreContentTest, TheTestStoreSellsEveryProductTheGameOffers) {
    Platform::DirectoryAssets assets(Testing::ContentDir());
    const Scenes::TestStoreContent store = Scenes::LoadTestStoreContent(assets);
    std::set<std::string> sold;
    for (const auto& product : store.Products) {
        sold.insert(product.Id);
        EXPECT_FALSE(product.DisplayPrice.empty()) << product.Id;
    }
    // Products on offer come from three places: gem packs, chest packs and the packs inside each
    // daily offer step. A new kind of offer needs its own loop here, or its products go unchecked.
    const OffersConfig offers = LoadOffersConfig(assets);
    for (const auto& pack : offers.GemsOfferCollection)
        EXPECT_TRUE(sold.contains(pack.ProductId)) << pack.ProductId;
    for (const auto& pack : offers.ChestOfferCollection)
        EXPECT_TRUE(sold.contains(pack.ProductId)) << pack.ProductId;
    for (const auto& step : LoadDailyOffersConfigs(assets))
        for (const auto& pack : step.Offers) EXPECT_TRUE(sold.contains(pack.ProductId)) << pack.ProductId;
}

TEST(AdsAndStoreContentTest, TheShippedAdsAndBoosterCardsLoad) {
    Platform::DirectoryAssets assets(Testing::ContentDir());
    const Scenes::AdsContent ads = Scenes::LoadAdsContent(assets);
    // Comparing whole vectors fixes the order of the networks as well as their names.
    EXPECT_EQ((std::vector<std::string>{"Waterfall", "Video"}), ads.Networks);
    EXPECT_FALSE(ads.IsTestMode);
    // The card loader takes the sprite names as an argument, so they have to be loaded first.
    const auto cards = Scenes::LoadBoosterCards(assets, Scenes::LoadSpriteNames(assets));
    EXPECT_EQ(4u, cards.size());
}

TEST(AdsAndStoreContentTest, EveryShopGoodShowsAKnownSprite) {
    Platform::DirectoryAssets assets(Testing::ContentDir());
    const std::set<std::string> sprites = Scenes::LoadSpriteNames(assets);
    const Purchasing::InGameOffersConfig goods = Purchasing::LoadInGameOffersConfig(assets);
    // The loop goes over pointers, so the four collections are not copied. A new shop page has to
    // be added to this list to be checked.
    for (const auto* page : {&goods.CoinCollection, &goods.ResearchCollection, &goods.KnowledgCollection,
                             &goods.BoosterCollection})
        for (const Purchasing::InGameOfferData& good : *page) EXPECT_TRUE(sprites.contains(good.Icon)) << good.ProductId;
}

// Returns "loaded", or the blamed field followed by the message. Putting the field first lets the
// test check it at the start of the string; any other exception type escapes and fails the test.
std::string AdsError(const std::string& text) {
    Testing::MemoryAssets assets;
    assets.Texts["Scenes/Ads.json"] = text;
    try {
        Scenes::LoadAdsContent(assets);
    } catch (const Scenes::SceneContentError& error) {
        return error.Field() + ": " + error.what();
    }
    return "loaded";
}

TEST(AdsAndStoreContentTest, BrokenAdsContentNamesTheFileAndTheField) {
    // This is the body of the object without its braces and without Networks, so each case below
    // can add its own list of networks.
    const std::string good =
        R"("IsTestMode":false,"RewardAdUnitIds":["a","b","c"],"RewardTestId":"t","GameId":"g","RewardedPlacementId":"p","SponsoredBreak":{"LoadSeconds":1,"FailureRate":0.5,"BreakSeconds":3})";
    // Shows that the shared body is valid, so the failures below come from the part each case
    // changes.
    EXPECT_EQ("loaded", AdsError("{\"Networks\":[\"Video\"]," + good + "}"));
    const std::string unknown = AdsError("{\"Networks\":[\"Other\"]," + good + "}");
    // A find result of 0 means the string starts with this text. The part before the first colon
    // is the error's field, and the rest is the start of its message, which names the file and the
    // field again.
    EXPECT_EQ(0u, unknown.find("Networks[0]: Scenes/Ads.json, field Networks[0]")) << unknown;
    const std::string twice = AdsError("{\"Networks\":[\"Video\",\"Video\"]," + good + "}");
    // For a repeated network, the second entry is blamed, at index 1.
    EXPECT_EQ(0u, twice.find("Networks[1]")) << twice;
    std::string rate = good;
    // A failure rate of 1.5 must be refused. The Networks list is empty here, yet the error must
    // name the rate, so an empty list must not be reported first.
    rate.replace(rate.find("0.5"), 3, "1.5");
    EXPECT_EQ(0u, AdsError("{\"Networks\":[]," + rate + "}").find("SponsoredBreak.FailureRate"));
    std::string units = good;
    // 13 is the length of the three-entry list being replaced, and it must change together with
    // the searched text. One ad unit id in place of three has to be refused.
    units.replace(units.find("[\"a\",\"b\",\"c\"]"), 13, "[\"a\"]");
    EXPECT_EQ(0u, AdsError("{\"Networks\":[]," + units + "}").find("RewardAdUnitIds"));
}

}  // namespace
}  // namespace Game
