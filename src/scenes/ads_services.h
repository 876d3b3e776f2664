#pragma once

#include <string>
#include <vector>

#include "ads/reward_ad_units_by_priority.h"
#include "ads/sponsored_break_ads.h"
#include "platform/purchasing.h"
#include "shop/test_store.h"

namespace engine {
class Application;
}
namespace Game::Platform {
class IAssets;
}

namespace Game::Scenes {

// content/Scenes/Ads.json
struct AdsContent {
    bool IsTestMode = false;
    // "Waterfall" (the first network, ad units) and "Video" (the second, a placement), in the
    // order they are tried.
    std::vector<std::string> Networks;
    QuelLibrary::Ads::RewardAdUnitsByPriority::Keys RewardAdUnitIds;
    std::string RewardTestId;
    std::string GameId;
    std::string RewardedPlacementId;
    QuelLibrary::Ads::SponsoredBreakSettings SponsoredBreak;
};
AdsContent LoadAdsContent(const Platform::IAssets& assets);

// content/Purchase/TestStore.json
struct TestStoreContent {
    Purchasing::TestStoreBehaviour Behaviour = Purchasing::TestStoreBehaviour::Complete;
    std::vector<Platform::StoreProduct> Products;
};
TestStoreContent LoadTestStoreContent(const Platform::IAssets& assets);

// The advertisement service on its persistent object, with its networks. Where the host has
// no ad SDK (and no main-thread dispatch) the object also carries the game's stand-ins: the
// sponsored break and a dispatch the frame loop drains. Nothing when the service is alive.
void KeepAdvertisementsAlive(engine::Application& app);
// The TEST STORE on its persistent object, unless the host brought a store or one is alive.
void KeepTestStoreAlive(engine::Application& app);

}  // namespace Game::Scenes
