#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/type_loading_ads.h"
#include "platform/main_thread_dispatch.h"
#include "platform/rewarded_ads.h"

namespace QuelLibrary::Ads {

// One preloaded ad of one ad unit of the first network.
//
// The SDK calls back on its own thread. Those callbacks touch only the atomic load state; all
// else (the reward, the reload after a close) is posted to the main thread. Each SDK ad object
// has a generation number, so a late callback of an ad already replaced changes nothing, and
// each shown ad pays at most once, however often the SDK reports the reward.
class ConcreteRewardedAd {
public:
    // Starts its first load at once.
    ConcreteRewardedAd(Game::Platform::IRewardedAdsSdk& sdk, Game::Platform::IMainThreadDispatch& mainThread,
                       std::string rewardId);
    ConcreteRewardedAd(const ConcreteRewardedAd&) = delete;
    ConcreteRewardedAd& operator=(const ConcreteRewardedAd&) = delete;
    ~ConcreteRewardedAd();

    TypeLoadingAds GetTypeLoadingAds() const { return _core->state.load(); }
    // True when the SDK holds a loaded ad; a unit in Error starts a new load and answers false.
    bool IsReadyAds();
    // Remembers `giveReward` and shows the ad when one is ready; true when it did.
    bool Show(std::function<void()> giveReward);
    const std::string& RewardId() const { return _core->rewardId; }

private:
    struct Core {
        Game::Platform::IRewardedAdsSdk* sdk = nullptr;
        Game::Platform::IMainThreadDispatch* mainThread = nullptr;
        std::string rewardId;
        std::atomic<TypeLoadingAds> state{TypeLoadingAds::Loading};
        std::atomic<std::uint64_t> generation{0};
        // Main thread only from here on.
        std::unique_ptr<Game::Platform::IRewardedAd> rewardedAd;
        std::function<void()> onGiveReward;
        std::uint64_t shownGeneration = 0;
        bool rewardPending = false;
    };

    static void CreateAndLoadAd(const std::shared_ptr<Core>& core);
    static void GiveReward(Core& core, std::uint64_t generation);

    std::shared_ptr<Core> _core;
};

}  // namespace QuelLibrary::Ads
