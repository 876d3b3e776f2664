#pragma once

#include <string>
#include <vector>

#include "platform/assets.h"
#include "rewards/extended_reward.h"

namespace Game {

// A real-money pack: the store product it is sold as (also the analytics suffix), the
// translation key of its title, its picture and what it pays.
struct OfferData {
    std::string ProductId;
    std::string Name;
    std::string Icon;
    std::vector<ExtendedRewardData<int>> Content;
};

// One step of the daily offer's ladder.
struct DailyOffersConfig {
    int Step = 0;
    // After this many pop-ups at this step without a purchase the step goes down by one.
    int ShowCountDays = 1;
    // One of these is drawn for the day.
    std::vector<OfferData> Offers;
};

// A pack of gems sold for real money; its product id is also its title's key.
struct GemOfferData {
    std::string ProductId;
    int Amount = 0;
    std::string Icon;
};

// The shop's real-money packs: gems, and chests.
struct OffersConfig {
    static constexpr const char* Path = "Offers/OffersConfig";
    std::vector<GemOfferData> GemsOfferCollection;
    std::vector<OfferData> ChestOfferCollection;
};

inline constexpr const char* DailyOffersFolder = "Purchase/DailyOffers";

// Every step under "Purchase/DailyOffers/", ordered by Step: at least one, each with a
// `Step` of at least 1 (no two alike), a `ShowCountDays` of at least 1 and at least one
// offer with a product id and a name. Anything else throws CatalogueError naming the file
// and the member.
std::vector<DailyOffersConfig> LoadDailyOffersConfigs(const Platform::IAssets& assets);
// "Offers/OffersConfig.json", checked the same way (gem amounts at least 1).
OffersConfig LoadOffersConfig(const Platform::IAssets& assets);

}  // namespace Game
