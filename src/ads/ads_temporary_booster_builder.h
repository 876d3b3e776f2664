/*
 * Declares a component that is given its parts in one struct and its booster later, through
 * Construct. The struct is copied, while the widgets and the booster it points to belong to
 * others; only the time converter is owned here. The Watched subscription is held between OnShow
 * and OnHide.
 */
#pragma once

#include <memory>

#include "boosters/booster_type.h"
#include "base/event.h"
#include "engine/component.h"
#include "localization/live/time_converter.h"

namespace Game {
class BoosterCollection;
class TemporaryBooster;
}  // namespace Game

namespace Game::UI {
class TimerDisplay;
}

namespace QuelLibrary::Ads {

class AdsRewardActivator;
class TimerTemporaryBooster;

// A booster card: a watched ad grants its booster a fixed number of minutes, and the card's
// countdown follows the booster's end time.
class AdsTemporaryBoosterBuilder final : public engine::Component {
public:
    struct Fields {
        AdsRewardActivator* adsRewardActivator = nullptr;
        TimerTemporaryBooster* timerTemporaryBooster = nullptr;
        Game::UI::TimerDisplay* timerDisplay = nullptr;
        // Minutes added per watched ad; the default 0 adds no time.
        int timeLifeBooster = 0;
        Game::BoosterType boosterType = Game::BoosterType::Null;
    };
    explicit AdsTemporaryBoosterBuilder(Fields fields) : _fields(fields) {}

    void Construct(Game::BoosterCollection& boosters);

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    // Null until Construct has run.
    Game::TemporaryBooster* Booster() const { return _booster; }
    Game::BoosterType Type() const { return _fields.boosterType; }
    int TimeLifeBooster() const { return _fields.timeLifeBooster; }

private:
    void OnWatchedAds();

    Fields _fields;
    Game::TemporaryBooster* _booster = nullptr;
    // Kept as a member because Init takes it by reference, so it lives as long as the card does.
    std::unique_ptr<LocalizationSpace::TimeConverter> _timeConverter;
    Game::Subscription _watched;
};

}  // namespace QuelLibrary::Ads
