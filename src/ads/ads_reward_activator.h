#pragma once

#include <cstdint>
#include <memory>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
}

namespace QuelLibrary::Ads {

// A watch-ad button: a press shows a rewarded ad when one is ready, and Watched fires once the
// player has earned the reward.
//
// A reward counts once, for the latest show only, and only while the button is still shown: a
// reward that comes back after its window has closed (the player took the plain reward, say)
// is dropped, never paid on top of it, and one that comes back after the button is gone
// reaches nobody.
class AdsRewardActivator final : public engine::Component {
public:
    explicit AdsRewardActivator(engine::Button* watchAdsButton) : _watchAdsButton(watchAdsButton) {}

    Game::Event<> Watched;

    // Nothing when no ad is ready (no message; the button stays as it is).
    void WatchAds();

    void Awake() override;
    void OnDestroy() override;

private:
    void IssueReward(std::uint64_t show);

    engine::Button* _watchAdsButton;
    Game::Subscription _clicked;
    std::shared_ptr<AdsRewardActivator*> _self = std::make_shared<AdsRewardActivator*>(this);
    std::uint64_t _shows = 0;
    std::uint64_t _awaitedShow = 0;
};

}  // namespace QuelLibrary::Ads
