/*
 * Reads the shop's gem-priced goods from JSON and stops at the first bad entry.
 * LoadInGameOffersConfig hands LoadContentFile a parser that reads the four pages; ReadPage walks
 * one page's list and ReadGood checks a single good. Problems are thrown as std::invalid_argument,
 * and ReadPage puts the entry's position in front, so the message leads to the exact good.
 */
#include "shop/in_game_offers_config.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "rewards/content_fields.h"

namespace Game::Purchasing {

namespace {

InGameOfferData ReadGood(const nlohmann::json& json, bool booster) {
    if (!json.is_object()) throw std::invalid_argument("is not an object");
    InGameOfferData good;
    good.ProductId = ReadContentText(json, "ProductId", true);
    good.Description = ReadContentText(json, "Description");
    good.Time = ReadContentInt(json, "Time", 0, true, 1);
    good.Price = ReadContentInt(json, "Price", 0, true, 1);
    good.Icon = ReadContentText(json, "Icon");
    // The booster flag stands where Time and Price pass true, so RewardType is demanded of booster
    // goods only.
    const int type = ReadContentInt(json, "RewardType", 0, booster, 0);
    good.RewardType = static_cast<RewardType>(type);
    if (booster && !IsBoosterReward(good.RewardType))
        throw std::invalid_argument(fmt::format("RewardType is {}, a booster good needs 51 to 54", type));
    return good;
}

std::vector<InGameOfferData> ReadPage(const nlohmann::json& json, const char* name, bool booster) {
    std::vector<InGameOfferData> goods;
    const auto it = json.find(name);
    // A missing or null page counts as empty; any other value that is not a list is refused.
    if (it == json.end() || it->is_null()) return goods;
    if (!it->is_array()) throw std::invalid_argument(fmt::format("{} is not a list", name));
    // The Times met so far on this page; each call starts afresh, so two pages may use the same
    // Time.
    std::set<int> times;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const std::string where = fmt::format("{}[{}]", name, i);
        try {
            goods.push_back(ReadGood((*it)[i], booster));
        } catch (const std::invalid_argument& error) {
            // Rethrown with the position in front: a bad third coin good reads "CoinCollection[2]:
            // " and then the reason.
            throw std::invalid_argument(where + ": " + error.what());
        }
        // insert gives false for a number already in the set, so goods of 30, 60 and 30 minutes
        // fail at index 2. Booster goods skip this test, so two of them may share a Time.
        if (!booster && !times.insert(goods.back().Time).second)
            throw std::invalid_argument(
                fmt::format("{}.Time: {} minutes is on the page twice", where, goods.back().Time));
    }
    return goods;
}

}  // namespace

InGameOffersConfig LoadInGameOffersConfig(const Platform::IAssets& assets) {
    return LoadContentFile(assets, std::string(InGameOffersConfig::ConfigPath) + ".json",
                           [](const nlohmann::json& json) {
                               InGameOffersConfig config;
                               config.CoinCollection = ReadPage(json, "CoinCollection", false);
                               config.ResearchCollection = ReadPage(json, "ResearchCollection", false);
                               config.KnowledgCollection = ReadPage(json, "KnowledgCollection", false);
                               config.BoosterCollection = ReadPage(json, "BoosterCollection", true);
                               return config;
                           });
}

}  // namespace Game::Purchasing
