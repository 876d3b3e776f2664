/*
 * Turns earned ad rewards into booster time. Construct must run first, since it selects the
 * booster that OnWatchedAds extends and sets up the countdown and its display. Rewards are heard
 * only between OnShow and OnHide.
 */
#include "ads/ads_temporery_booster_builder.h"

#include <chrono>

#include "ads/ads_reward_activator.h"
#include "boosters/booster_collection.h"
#include "ads/timer_temporery_booster.h"
#include "screens/timer_displays.h"
#include "ui/required.h"

namespace Game {

using QuelLibrary::UI::Required;

void AdsTemporeryBoosterBuilder::Awake() {
    Required(_fields.adsRewardActivator, *this, "AdsTemporeryBoosterBuilder", "watch-ad button");
    Required(_fields.timerTemporeryBooster, *this, "AdsTemporeryBoosterBuilder", "booster timer");
    Required(_fields.timerDisplay, *this, "AdsTemporeryBoosterBuilder", "timer display");
}

void AdsTemporeryBoosterBuilder::Construct(BoosterCollection& boosters) {
    _booster = &boosters.GetItem(_fields.boosterType);
    _fields.timerTemporeryBooster->Init(*_booster);
    // The card owns the converter and passes the display a reference, so it must not be a local of
    // this method.
    _timeConvertor = std::make_unique<TimeConvertor>();
    _fields.timerDisplay->Init(*_timeConvertor);
}

void AdsTemporeryBoosterBuilder::OnShow() {
    _watched = _fields.adsRewardActivator->Watched.Subscribe([this] { OnWatchedAds(); });
}

void AdsTemporeryBoosterBuilder::OnHide() {
    // The handler captures this, so dropping the subscription also ends calls into the hidden
    // card.
    _watched.Reset();
}

void AdsTemporeryBoosterBuilder::OnWatchedAds() {
    if (_booster == nullptr) return;
    // With a setting of 15, each reward adds 0 h + 15 min + 0 s, or 900 seconds.
    _booster->Add(std::chrono::hours(0) + std::chrono::minutes(_fields.timeLifeBooster) +
                  std::chrono::seconds(0));
}

}  // namespace Game
