/*
 * Connects a watch-ad button to one timed booster. Construct looks the booster up by type and
 * gives it to the countdown; from OnShow to OnHide each Watched event then adds the configured
 * minutes to that same booster.
 */
#include "ads/ads_temporary_booster_builder.h"

#include <chrono>

#include "ads/ads_reward_activator.h"
#include "boosters/booster_collection.h"
#include "ads/timer_temporary_booster.h"
#include "screens/timer_displays.h"
#include "ui/required.h"

namespace QuelLibrary::Ads {

using QuelLibrary::UI::Required;

void AdsTemporaryBoosterBuilder::Awake() {
    Required(_fields.adsRewardActivator, *this, "AdsTemporaryBoosterBuilder", "watch-ad button");
    Required(_fields.timerTemporaryBooster, *this, "AdsTemporaryBoosterBuilder", "booster timer");
    Required(_fields.timerDisplay, *this, "AdsTemporaryBoosterBuilder", "timer display");
}

void AdsTemporaryBoosterBuilder::Construct(Game::BoosterCollection& boosters) {
    _booster = &boosters.GetItem(_fields.boosterType);
    _fields.timerTemporaryBooster->Init(*_booster);
    // A second Construct destroys the earlier converter here, before the display is given the new
    // one.
    _timeConverter = std::make_unique<LocalizationSpace::TimeConverter>();
    _fields.timerDisplay->Init(*_timeConverter);
}

void AdsTemporaryBoosterBuilder::OnShow() {
    _watched = _fields.adsRewardActivator->Watched.Subscribe([this] { OnWatchedAds(); });
}

void AdsTemporaryBoosterBuilder::OnHide() {
    _watched.Reset();
}

void AdsTemporaryBoosterBuilder::OnWatchedAds() {
    // Until Construct has run there is no booster, so a reward is dropped.
    if (_booster == nullptr) return;
    // The setting counts whole minutes: 90 adds 5400 seconds.
    _booster->Add(std::chrono::hours(0) + std::chrono::minutes(_fields.timeLifeBooster) +
                  std::chrono::seconds(0));
}

}  // namespace QuelLibrary::Ads
