/*
 * Declares the view that shows either the claim panel or the countdown, driven by a collection
 * given in Init and by the events it listens to while shown.
 */
#pragma once

#include "base/event.h"
#include "engine/component.h"
#include "localization/live/time_hours_converter.h"
#include "rewards/daily_bonus_collection.h"
#include "rewards/daily_bonus_config.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Game {
class Timer;
}

namespace Game::UI {

class TimerDisplay;

// The claim panel while a claim is possible, the countdown to the next claim otherwise.
class RewardDailyBonusDisplay final : public engine::Component {
public:
    struct Fields {
        engine::GameObject* rewardPanel = nullptr;
        engine::GameObject* timerPanel = nullptr;
        // The icon, the count text and the timer display may be null and are then skipped; Awake
        // requires the two panels and the timer.
        engine::Image* icon = nullptr;
        engine::Text* countText = nullptr;
        Game::Timer* timer = nullptr;
        TimerDisplay* timerDisplay = nullptr;
    };

    explicit RewardDailyBonusDisplay(Fields fields) : _fields(fields) {}

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    void Init(DailyBonusCollection& dailyBonus);
    void SetReward(const DailyBonusConfig& config);
    void SetActiveReward(bool isActive);

private:
    void OnChangeDailyBonus(DailyBonusCollection& dailyBonus);
    bool CanClaim() const;

    Fields _fields;
    // Null until Init. OnShow checks it, but CanClaim doesn't, so call that only once it is set.
    DailyBonusCollection* _dailyBonus = nullptr;
    QuelLibrary::LocalizationSpace::TimeHoursConverter _timeConverter;
    // These three subscriptions are held from OnShow to OnHide.
    Subscription _changed;
    Subscription _dateMoved;
    Subscription _stoped;
};

}  // namespace Game::UI
