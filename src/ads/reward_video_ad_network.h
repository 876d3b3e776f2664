#pragma once

#include <functional>
#include <string>

#include "ads/type_loading_ads.h"
#include "platform/rewarded_ads.h"

namespace QuelLibrary::Ads {

class VideoAdNetwork;

// The second network's rewarded placement, listening to its SDK.
class RewardVideoAdNetwork final : public Game::Platform::IVideoAdsListener {
public:
    explicit RewardVideoAdNetwork(Game::Platform::IVideoAdsSdk& sdk) : _sdk(&sdk) {}
    RewardVideoAdNetwork(const RewardVideoAdNetwork&) = delete;
    RewardVideoAdNetwork& operator=(const RewardVideoAdNetwork&) = delete;
    ~RewardVideoAdNetwork() override;

    // Registers as the SDK's listener and loads the placement.
    void Init(VideoAdNetwork& network, std::string videoId);
    TypeLoadingAds GetTypeLoadingAds() const { return _typeLoadingAds; }
    // Not ready: makes sure the SDK is started and reloads a failed placement.
    bool IsReadyAds();
    // False when the placement is not ready. A show pays once, on the finished result only.
    bool Show(std::function<void()> callback);

    void OnUnityAdsReady(const std::string& placementId) override;
    void OnUnityAdsDidError(const std::string& message) override;
    void OnUnityAdsDidStart(const std::string& placementId) override;
    void OnUnityAdsDidFinish(const std::string& placementId, Game::Platform::ShowResult showResult) override;

private:
    void Load();

    Game::Platform::IVideoAdsSdk* _sdk;
    VideoAdNetwork* _network = nullptr;
    std::string _videoId;
    TypeLoadingAds _typeLoadingAds = TypeLoadingAds::Loading;
    std::function<void()> OnGiveReward;
    bool _rewardPending = false;
    bool _listening = false;
};

}  // namespace QuelLibrary::Ads
