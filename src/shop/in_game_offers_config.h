#pragma once

#include <string>
#include <vector>

#include "platform/assets.h"
#include "rewards/reward_type.h"

namespace Game::Purchasing {

// A shop good bought with gems.
struct InGameOfferData {
    // The title's translation key and the analytics suffix (not a store product).
    std::string ProductId;
    // Translation key of a second line (coin goods).
    std::string Description;
    // Minutes of income (coins, knowledge, research) or of booster time (boosters); unique on
    // its page.
    int Time = 0;
    // In gems.
    int Price = 0;
    // Booster goods: which booster (51..54).
    Game::RewardType RewardType = Game::RewardType::Null;
    std::string Icon;
};

// The shop's gem-priced goods, page by page, in display order.
struct InGameOffersConfig {
    static constexpr const char* ConfigPath = "Offers/InGameOffersConfig";
    std::vector<InGameOfferData> CoinCollection;
    std::vector<InGameOfferData> ResearchCollection;
    std::vector<InGameOfferData> KnowledgCollection;
    std::vector<InGameOfferData> BoosterCollection;
};

// Reads "Offers/InGameOffersConfig.json". Every good needs a ProductId, a Time and a Price of
// at least 1, and a Time no other good of its page has; a booster good needs a booster
// RewardType (51..54). Anything else throws CatalogueError naming the file and the field
// ("CoinCollection[2].Time").
InGameOffersConfig LoadInGameOffersConfig(const Platform::IAssets& assets);

}  // namespace Game::Purchasing
