/*
 * Turns a button press into a rewarded-ad show, and the earned reward into Watched. Each show
 * takes a number, which its callback hands back to IssueReward for comparison.
 */
#include "ads/ads_reward_activator.h"

#include "ads/advertisements.h"
#include "engine/widgets/button.h"

namespace QuelLibrary::Ads {

void AdsRewardActivator::Awake() {
    if (_watchAdsButton != nullptr) _clicked = _watchAdsButton->OnClick.Subscribe([this] { WatchAds(); });
}

void AdsRewardActivator::OnDestroy() {
    _clicked.Reset();
    _self.reset();
}

void AdsRewardActivator::WatchAds() {
    Advertisements* advertisements = Advertisements::Instance();
    if (advertisements == nullptr || !advertisements->IsReadyRewardAds()) return;
    const std::uint64_t show = ++_shows;
    _awaitedShow = show;
    // The callback may outlive this component, so it holds a weak pointer, which expires when
    // OnDestroy resets _self.
    std::weak_ptr<AdsRewardActivator*> self = _self;
    advertisements->ShowRewardAds([self, show] {
        if (auto live = self.lock()) (*live)->IssueReward(show);
    });
}

void AdsRewardActivator::IssueReward(std::uint64_t show) {
    if (show != _awaitedShow || IsDestroyed()) return;
    // Shows count from 1, so 0 means none is awaited and a repeated callback stops at the check
    // above.
    _awaitedShow = 0;
    if (!IsShown()) return;
    Watched.Invoke();
}

}  // namespace QuelLibrary::Ads
