#pragma once

#include <functional>

#include "ads/type_loading_ads.h"

namespace QuelLibrary::Ads {

// Where a network finds its preloaded rewarded ads.
class IRewardAdUnits {
public:
    virtual ~IRewardAdUnits() = default;
    virtual TypeLoadingAds GetTypeLoadingAds() const = 0;
    virtual bool IsReadyAds() = 0;
    virtual bool Show(std::function<void()> callback = nullptr) = 0;
};

}  // namespace QuelLibrary::Ads
