#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game::Platform {

// The first ad network's rewarded-ad SDK: one ad object per ad unit, loaded on request.
// Its callbacks may arrive on any thread.
struct RewardedAdCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> userEarnedReward;
    std::function<void()> closed;
};

// One rewarded ad of one ad unit. It loads at most one ad; after a show a new object is made.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    // Loads with the default ad request; ends in `loaded` or `failedToLoad`.
    virtual void Load() = 0;
    // A loaded ad that has not been shown yet.
    virtual bool IsLoaded() const = 0;
    // Shows the loaded ad full screen; ends in `closed`, with `userEarnedReward` before it when
    // the player watched enough.
    virtual void Show() = 0;
};

class IRewardedAdsSdk {
public:
    virtual ~IRewardedAdsSdk() = default;
    // Starts the SDK; its completion is not reported (failures show up as failed loads).
    virtual void Initialize() = 0;
    // A new ad object for `adUnitId`, reporting through `callbacks`. The callbacks are never
    // called after the object is destroyed.
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId,
                                                          RewardedAdCallbacks callbacks) = 0;
};

// The second ad network's rewarded-video SDK: placements loaded by id, one listener. Its
// callbacks arrive on the main thread.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class IVideoAdsListener {
public:
    virtual ~IVideoAdsListener() = default;
    virtual void OnUnityAdsReady(const std::string& placementId) = 0;
    virtual void OnUnityAdsDidError(const std::string& message) = 0;
    virtual void OnUnityAdsDidStart(const std::string& placementId) = 0;
    virtual void OnUnityAdsDidFinish(const std::string& placementId, ShowResult showResult) = 0;
};

class IVideoAdsSdk {
public:
    virtual ~IVideoAdsSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // A listener is not owned; it removes itself before it goes.
    virtual void AddListener(IVideoAdsListener& listener) = 0;
    virtual void RemoveListener(IVideoAdsListener& listener) = 0;
    virtual void Load(const std::string& placementId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace Game::Platform
