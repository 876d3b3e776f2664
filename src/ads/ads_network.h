#pragma once

#include <functional>

#include "engine/component.h"

namespace QuelLibrary::Ads {

// One rewarded-ad network behind the advertisement service.
class AdsNetwork : public engine::Component {
public:
    virtual void Init(bool isTestMode) = 0;
    virtual bool IsReadyRewardAds() = 0;
    // True when this network has started showing an ad. `callback` runs on the main thread,
    // at most once, and only when the player earned the reward.
    virtual bool ShowRewardAds(std::function<void()> callback) = 0;
};

}  // namespace QuelLibrary::Ads
