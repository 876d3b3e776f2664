#pragma once

#include <functional>
#include <vector>

#include "ads/ads_network.h"
#include "engine/common/singleton.h"

namespace QuelLibrary::Ads {

// The one way the game shows rewarded ads: the networks are tried in their configured order.
// It lives on the splash scene's persistent object for the whole run.
class Advertisements final : public Common::Singleton<Advertisements> {
public:
    Advertisements() = default;
    Advertisements(bool isTestMode, std::vector<AdsNetwork*> adsNetworks)
        : _isTestMode(isTestMode), _adsNetworks(std::move(adsNetworks)) {}

    // Initialises first if that has not happened; true at the first network with an ad ready.
    bool IsReadyRewardAds();
    // Offers the show to the networks in order; the first that accepts shows it. If none does,
    // nothing happens and `callback` is never called: ask IsReadyRewardAds first.
    void ShowRewardAds(std::function<void()> callback);

    bool IsTestMode() const { return _isTestMode; }
    bool IsInit() const { return _isInit; }

protected:
    void OnAwake() override;

private:
    void Init();

    bool _isTestMode = false;
    std::vector<AdsNetwork*> _adsNetworks;
    bool _isInit = false;
};

}  // namespace QuelLibrary::Ads
