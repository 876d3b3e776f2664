#pragma once

#include "boosters/booster_group.h"
#include "base/event.h"
#include "core/value.h"
#include "research/research_resource_collection.h"
#include "research/research_speed_level_bonus.h"

namespace Game {

// Research points per second: the bonus of the research level times the multiplier of the
// speed's booster group (the Research booster sits in it).
class ResearchSpeed final : public IValue<float> {
public:
    explicit ResearchSpeed(ResearchResourceCollection& researchCollection);
    ResearchSpeed(const ResearchSpeed&) = delete;
    ResearchSpeed& operator=(const ResearchSpeed&) = delete;

    float Value() const override { return _value; }
    Game::BoosterGroup& BoosterGroup() { return _boosterGroup; }
    const Game::BoosterGroup& BoosterGroup() const { return _boosterGroup; }

private:
    void Recalculate();
    void SetValue(float value);

    ResearchResourceLevel* _researchLevel;
    ResearchSpeedLevelBonus _levelBonus;
    Game::BoosterGroup _boosterGroup;
    float _value = 0.0f;
    Subscription _levelChanged;
    Subscription _groupChanged;
};

}  // namespace Game
