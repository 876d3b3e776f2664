#pragma once

namespace Game {

class GameInfo;
class ResearchSpeed;

// Puts every booster into the groups it multiplies: the coin booster, the prestige multiplier
// and each resource's knowledge bonus into the sell-price groups of the factories, the
// research booster into the research speed. Construction does all the work; the groups keep
// the boosters from then on, so the object holds nothing afterwards.
class BoosterDistributor {
public:
    BoosterDistributor(GameInfo& gameInfo, ResearchSpeed& researchSpeed);
    BoosterDistributor(const BoosterDistributor&) = delete;
    BoosterDistributor& operator=(const BoosterDistributor&) = delete;
};

}  // namespace Game
