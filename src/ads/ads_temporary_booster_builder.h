#pragma once

#include <memory>

#include "boosters/booster_type.h"
#include "base/event.h"
#include "engine/component.h"
#include "localization/live/time_converter.h"

namespace QuelLibrary::Ads {
class AdsRewardActivator;
}
namespace Game::UI {
class TimerDisplay;
}

namespace Game {

class BoosterCollection;
class TemporaryBooster;
class TimerTemporaryBooster;

// A booster card: a watched ad grants its booster a fixed number of minutes, and the card's
// countdown follows the booster's end time.
class AdsTemporaryBoosterBuilder final : public engine::Component {
public:
    struct Fields {
        QuelLibrary::Ads::AdsRewardActivator* adsRewardActivator = nullptr;
        TimerTemporaryBooster* timerTemporaryBooster = nullptr;
        UI::TimerDisplay* timerDisplay = nullptr;
        int timeLifeBooster = 0;
        BoosterType boosterType = BoosterType::Null;
    };
    explicit AdsTemporaryBoosterBuilder(Fields fields) : _fields(fields) {}

    void Construct(BoosterCollection& boosters);

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    TemporaryBooster* Booster() const { return _booster; }
    BoosterType Type() const { return _fields.boosterType; }
    int TimeLifeBooster() const { return _fields.timeLifeBooster; }

private:
    void OnWatchedAds();

    Fields _fields;
    TemporaryBooster* _booster = nullptr;
    std::unique_ptr<TimeConverter> _timeConverter;
    Subscription _watched;
};

}  // namespace Game
