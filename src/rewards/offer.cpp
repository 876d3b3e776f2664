/*
 * Reads the two authored sources of real-money packs: the daily offer's steps, one file each, and
 * the shop's single file of gems and chests. Both build their packs with ReadOffer, so a chest and
 * a daily offer obey the same rules. Errors gain context on the way out: the member is named
 * first, then the list position, and finally the shared loader adds the file's path.
 */
#include "rewards/offer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "rewards/content_fields.h"
#include "rewards/reward_json.h"

namespace Game {

namespace {

// Returns a reference either into `json` or to the shared empty array, so `json` must outlive the
// result. The array is static because a local one would be gone by the time the caller loops over
// it. An absent or null list thus reads as empty, and the caller decides whether that is allowed.
const nlohmann::json& ReadList(const nlohmann::json& json, const char* name) {
    static const nlohmann::json empty = nlohmann::json::array();
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return empty;
    if (!it->is_array()) throw std::invalid_argument(fmt::format("{} is not a list", name));
    return *it;
}

OfferData ReadOffer(const nlohmann::json& json, const std::string& where) {
    // Checked outside the try block, since this message already carries `where` and would
    // otherwise get it twice.
    if (!json.is_object()) throw std::invalid_argument(where + " is not an object");
    try {
        OfferData offer;
        offer.ProductId = ReadContentText(json, "ProductId", true);
        offer.Name = ReadContentText(json, "Name", true);
        offer.Icon = ReadContentText(json, "Icon");
        const auto content = json.find("Content");
        offer.Content = ExtendedRewardListFromJson(content == json.end() ? nlohmann::json() : *content);
        if (offer.Content.empty()) throw std::invalid_argument("Content is empty");
        return offer;
    } catch (const std::invalid_argument& error) {
        // A third offer without a product id is reported as "Offers[2]: missing ProductId";
        // positions count from 0.
        throw std::invalid_argument(where + ": " + error.what());
    }
}

DailyOffersConfig ReadStep(const std::string& text) {
    const nlohmann::json json = ParseContentObject(text);
    DailyOffersConfig config;
    // Step is the sort key and must be unique across the folder; the selector looks steps up by
    // this value, not by position.
    config.Step = ReadContentInt(json, "Step", 0, true, 1);
    config.ShowCountDays = ReadContentInt(json, "ShowCountDays", 0, true, 1);
    const nlohmann::json& offers = ReadList(json, "Offers");
    for (std::size_t i = 0; i < offers.size(); ++i)
        config.Offers.push_back(ReadOffer(offers[i], fmt::format("Offers[{}]", i)));
    // An empty list is refused here because the selector draws from it and rejects a step without
    // offers.
    if (config.Offers.empty()) throw std::invalid_argument("Offers is empty");
    return config;
}

}  // namespace

std::vector<DailyOffersConfig> LoadDailyOffersConfigs(const Platform::IAssets& assets) {
    return ContentConfigs(LoadContentFolder<DailyOffersConfig>(
        assets, DailyOffersFolder, ReadStep, [](const DailyOffersConfig& step) { return step.Step; },
        "the daily offer has no steps", "Step"));
}

// Unlike a daily step, either list may be missing or empty here, which leaves that part of the
// shop's config empty. One bad entry refuses the whole file.
OffersConfig LoadOffersConfig(const Platform::IAssets& assets) {
    return LoadContentFile(assets, std::string(OffersConfig::Path) + ".json", [](const nlohmann::json& json) {
        OffersConfig config;
        const nlohmann::json& gems = ReadList(json, "GemsOfferCollection");
        for (std::size_t i = 0; i < gems.size(); ++i) {
            const std::string where = fmt::format("GemsOfferCollection[{}]", i);
            if (!gems[i].is_object()) throw std::invalid_argument(where + " is not an object");
            try {
                // The values are filled in by position, so their order must match the fields of
                // GemOfferData.
                config.GemsOfferCollection.push_back({ReadContentText(gems[i], "ProductId", true),
                                                      ReadContentInt(gems[i], "Amount", 0, true, 1),
                                                      ReadContentText(gems[i], "Icon")});
            } catch (const std::invalid_argument& error) {
                throw std::invalid_argument(where + ": " + error.what());
            }
        }
        const nlohmann::json& chests = ReadList(json, "ChestOfferCollection");
        for (std::size_t i = 0; i < chests.size(); ++i)
            config.ChestOfferCollection.push_back(
                ReadOffer(chests[i], fmt::format("ChestOfferCollection[{}]", i)));
        return config;
    });
}

}  // namespace Game
