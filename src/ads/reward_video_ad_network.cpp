/*
 * Runs one rewarded placement through an SDK that reports to listeners. Init registers and starts
 * the first load, the listener methods track the load state, and Show arms a pending reward that
 * OnUnityAdsDidFinish uses up.
 */
#include "ads/reward_video_ad_network.h"

#include <utility>

#include "ads/video_ad_network.h"

namespace QuelLibrary::Ads {

RewardVideoAdNetwork::~RewardVideoAdNetwork() {
    if (_listening) _sdk->RemoveListener(*this);
}

void RewardVideoAdNetwork::Init(VideoAdNetwork& network, std::string videoId) {
    _network = &network;
    _videoId = std::move(videoId);
    // A repeated Init changes the network and placement but does not register a second time.
    if (!_listening) _sdk->AddListener(*this);
    _listening = true;
    Load();
}

void RewardVideoAdNetwork::Load() {
    // Set before the SDK call, so a result reported during that call is not overwritten.
    _typeLoadingAds = TypeLoadingAds::Loading;
    _sdk->Load(_videoId);
}

bool RewardVideoAdNetwork::IsReadyAds() {
    if (_sdk->IsReady(_videoId)) return true;
    if (_network != nullptr) _network->CheckAndTryInitialize();
    if (_typeLoadingAds == TypeLoadingAds::Error) Load();
    return false;
}

bool RewardVideoAdNetwork::Show(std::function<void()> callback) {
    OnGiveReward = std::move(callback);
    if (!_sdk->IsReady(_videoId)) return false;
    // Armed before the SDK's Show, so a finish reported from within that call still counts.
    _rewardPending = true;
    _sdk->Show(_videoId);
    return true;
}

void RewardVideoAdNetwork::OnUnityAdsReady(const std::string& placementId) {
    if (placementId == _videoId) _typeLoadingAds = TypeLoadingAds::Ready;
}

void RewardVideoAdNetwork::OnUnityAdsDidError(const std::string&) {
    // The error carries no placement id, so any SDK error marks this placement as failed; the next
    // IsReadyAds that finds it not ready loads it again.
    _typeLoadingAds = TypeLoadingAds::Error;
}

void RewardVideoAdNetwork::OnUnityAdsDidStart(const std::string&) {}

void RewardVideoAdNetwork::OnUnityAdsDidFinish(const std::string& placementId,
                                               Game::Platform::ShowResult showResult) {
    if (placementId != _videoId) return;
    // Whatever the result, this show is over: a second report of it pays nothing.
    const bool pending = std::exchange(_rewardPending, false);
    if (!pending || showResult != Game::Platform::ShowResult::Finished || !OnGiveReward) return;
    // Emptied before the call, so the reward may start another show and keep the callback it sets.
    auto reward = std::move(OnGiveReward);
    OnGiveReward = nullptr;
    reward();
}

}  // namespace QuelLibrary::Ads
