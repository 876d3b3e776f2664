#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ads/concrete_rewarded_ad.h"
#include "ads/reward_ad_units.h"

namespace QuelLibrary::Ads {

// The first network's three ad units of the game's own account, asked in priority order.
class RewardAdUnitsByPriority final : public IRewardAdUnits {
public:
    static constexpr std::size_t KeyCount = 3;
    using Keys = std::array<std::string, KeyCount>;

    // One ad per key, loading at once; in test mode every unit uses `rewardId`, the network's
    // test unit.
    RewardAdUnitsByPriority(Game::Platform::IRewardedAdsSdk& sdk,
                            Game::Platform::IMainThreadDispatch& mainThread, const Keys& keys, bool isTest,
                            const std::string& rewardId);

    TypeLoadingAds GetTypeLoadingAds() const override;
    // Asks the units in order up to the first ready one; asking retries a failed unit.
    bool IsReadyAds() override;
    bool Show(std::function<void()> callback = nullptr) override;

    const std::vector<std::unique_ptr<ConcreteRewardedAd>>& RewardedAds() const { return _rewardedAds; }

private:
    Keys _keys;
    std::vector<std::unique_ptr<ConcreteRewardedAd>> _rewardedAds;
};

}  // namespace QuelLibrary::Ads
