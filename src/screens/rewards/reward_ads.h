#pragma once

#include <functional>

namespace Game::UI {

// The rewarded-ad service as the reward windows ask it: is an ad ready, and show one with a
// callback for the earned reward (never called when nothing was earned).
class IRewardAds {
public:
    virtual ~IRewardAds() = default;
    virtual bool IsReadyRewardAds() = 0;
    virtual void ShowRewardAds(std::function<void()> callback) = 0;
};

}  // namespace Game::UI
