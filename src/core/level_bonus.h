#pragma once

namespace Game {

// What a level is worth, for things whose effect grows with their level.
class ILevelBonus {
public:
    virtual ~ILevelBonus() = default;
    virtual double GetBonus(int level) = 0;
};

}  // namespace Game
