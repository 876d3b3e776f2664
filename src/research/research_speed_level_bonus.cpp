#include "research/research_speed_level_bonus.h"

namespace Game {

double ResearchSpeedLevelBonus::GetBonus(int level) {
    // Whole-number divisions: each step counts only once it is complete.
    return level * (1.0 + 0.1 * (level / 25) + 0.01 * (level / 5) + 0.1 * (level / 50) + 0.1 * (level / 100));
}

}  // namespace Game
