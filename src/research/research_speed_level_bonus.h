#pragma once

#include "core/level_bonus.h"

namespace Game {

// Research points per second bought by a research level: the level itself, with extra
// steps every 5, 25, 50 and 100 levels.
class ResearchSpeedLevelBonus final : public ILevelBonus {
public:
    double GetBonus(int level) override;
};

}  // namespace Game
